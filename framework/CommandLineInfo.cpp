#include "framework/CommandLineInfo.h"

#include <array>

namespace {

enum class Switch { Print, PrintTo, Dde, Unregister, Embedding, Automation };

struct SwitchName {
    const char* name;
    Qt::CaseSensitivity caseSensitivity;
    Switch meaning;
};

// The desktop's own switches are written exactly so; those of component
// registration come in any case.
constexpr std::array kSwitches{
    SwitchName{"pt", Qt::CaseSensitive, Switch::PrintTo},
    SwitchName{"p", Qt::CaseSensitive, Switch::Print},
    SwitchName{"dde", Qt::CaseSensitive, Switch::Dde},
    SwitchName{"Unregister", Qt::CaseInsensitive, Switch::Unregister},
    SwitchName{"Unregserver", Qt::CaseInsensitive, Switch::Unregister},
    SwitchName{"Embedding", Qt::CaseInsensitive, Switch::Embedding},
    SwitchName{"Automation", Qt::CaseInsensitive, Switch::Automation},
};

const SwitchName* FindSwitch(QStringView name)
{
    for (const SwitchName& each : kSwitches)
        if (name.compare(QLatin1String(each.name), each.caseSensitivity) == 0)
            return &each;
    return nullptr;
}

}  // namespace

bool CCommandLineInfo::IsSwitchName(QStringView name)
{
    return FindSwitch(name) != nullptr;
}

void CCommandLineInfo::ParseParam(QStringView param, bool isSwitch, bool isLast)
{
    if (isSwitch)
        ParseSwitch(param);
    else
        ParseNotSwitch(param);
    if (isLast)
        ParseLast();
}

// A switch the program does not know is left alone.
void CCommandLineInfo::ParseSwitch(QStringView name)
{
    const SwitchName* found = FindSwitch(name);
    if (found == nullptr)
        return;
    switch (found->meaning) {
    case Switch::Print:
        m_nShellCommand = FilePrint;
        break;
    case Switch::PrintTo:
        m_nShellCommand = FilePrintTo;
        break;
    case Switch::Dde:
        m_nShellCommand = FileDDE;
        break;
    case Switch::Unregister:
        m_nShellCommand = AppUnregister;
        break;
    case Switch::Embedding:
        m_bRunEmbedded = true;
        break;
    case Switch::Automation:
        m_bRunAutomated = true;
        break;
    }
}

// The first plain argument is the file; with "pt" the next names the
// printer. Any further ones (the printer's driver and port, which a printer
// found by name does not need) are left alone.
void CCommandLineInfo::ParseNotSwitch(QStringView param)
{
    if (m_strFileName.isEmpty())
        m_strFileName = param.toString();
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.isEmpty())
        m_strPrinterName = param.toString();
}

void CCommandLineInfo::ParseLast()
{
    if (m_nShellCommand == FileNew && !m_strFileName.isEmpty())
        m_nShellCommand = FileOpen;
}
