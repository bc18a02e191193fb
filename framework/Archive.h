// An archive: what a document's Serialize is given to read its data from,
// or to write it to, over the document's open file.
#pragma once

class QFile;

class CArchive {
public:
    enum Mode { store, load };

    CArchive(QFile* file, Mode mode)
        : m_file(file)
        , m_mode(mode)
    {
    }

    bool IsStoring() const { return m_mode == store; }

    // Hands what was stored on to the file. False when the file refused
    // it, as a full disk does.
    bool Close();

private:
    QFile* m_file;
    Mode m_mode;
};
