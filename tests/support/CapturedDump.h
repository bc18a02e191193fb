// Captures what the dump context writes while it lives, for tests of the
// "Pen = N" trace.
#pragma once

#include "framework/DumpContext.h"

#include <cstdio>
#include <string>

// Sends the dump context to a file of the test's own while it lives.
class CapturedDump {
public:
    CapturedDump()
        : m_file(std::tmpfile())
    {
        AfxDump().SetFile(m_file);
        AfxDump().SetEnabled(true);
    }

    ~CapturedDump()
    {
        AfxDump().SetEnabled(false);
        AfxDump().SetFile(stderr);
        std::fclose(m_file);
    }

    std::string Text()
    {
        AfxDump().Flush();
        std::rewind(m_file);
        std::string text;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* m_file;
};
