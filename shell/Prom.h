#pragma once
// Process-wide state the start-up prepares before any window: the names of utility networks
// and linear plantings, the program's private clipboard formats and the version label.
#include <QString>
#include <array>

// Kinds of utility networks (0 to 6) and of linear planting (7 to 10), by index; the legend,
// the network dialog and the protection zones read them by position.
const std::array<QString, 11> &NazvySiti();

// The private clipboard formats. They are named system-wide, so two running copies of the
// program exchange them.
inline constexpr const char *kFormatSchrankyPrvky = "application/x-hortana-prvky";
inline constexpr const char *kFormatSchrankyOkna = "application/x-hortana-okna";
inline constexpr const char *kFormatSchrankyRozvrzeni = "application/x-hortana-rozvrzeni-tisku";
inline constexpr const char *kFormatSchrankyCislovani = "application/x-hortana-cislovani-rostlin";
inline constexpr const char *kFormatSchrankyPodkladDxf = "application/x-hortana-podklad-dxf";

// The version label shown by the log, the age note and the about box.
QString VerzeProgramuText();
