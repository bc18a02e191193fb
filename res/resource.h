// Numbers of the program's own resources and commands.
#pragma once

// Menu, accelerators, icon and document string of the main frame.
inline constexpr unsigned IDR_MAINFRAME = 128;

// The version record.
inline constexpr unsigned VS_VERSION_INFO = 1;

// Dialogs.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_VNOS = 131;

// The program's commands, sent by menu 128 and answered by the view.
inline constexpr unsigned ID_PRIKAZI_TRIKOTNIK = 32771;
inline constexpr unsigned ID_SENCENJE = 32775;
inline constexpr unsigned ID_VNOS_PODATKOV = 32776;
inline constexpr unsigned ID_IZHOD = 32777;

// The study tools: their menu, shown only when the window is started for
// them, and their keys, which every window has.
inline constexpr unsigned IDR_STUDY = 129;
inline constexpr unsigned ID_SENCENJE_PO_KORAKIH = 32780;
inline constexpr unsigned ID_NASLEDNJA_VRSTICA = 32781;
inline constexpr unsigned ID_VRSTICA_NAZAJ = 32782;
inline constexpr unsigned ID_NASLEDNJA_TOCKA = 32783;
inline constexpr unsigned ID_DO_KONCA = 32784;
inline constexpr unsigned ID_USTAVI_KORAKE = 32785;
inline constexpr unsigned ID_DO_PRVE_RAZLIKE = 32786;
inline constexpr unsigned ID_MAPA_STUDENTA = 32787;

// Controls of the input dialog: the x column, the y column, the z column,
// the light and the colour.
inline constexpr unsigned IDC_X1 = 1001, IDC_X2 = 1002, IDC_X3 = 1003;
inline constexpr unsigned IDC_Y1 = 1004, IDC_Y2 = 1005, IDC_Y3 = 1006;
inline constexpr unsigned IDC_Z1 = 1007, IDC_Z2 = 1008, IDC_Z3 = 1009;
inline constexpr unsigned IDC_LX = 1010, IDC_LY = 1011, IDC_LZ = 1012;
inline constexpr unsigned IDC_RED = 1013, IDC_GREEN = 1014, IDC_BLUE = 1015;

// The author's line of the About box.
inline constexpr unsigned IDC_AUTHOR = 1000;
