#pragma once
// The program's private clipboard formats, in one place for every subsystem that copies or
// pastes. They are named system-wide, so two running copies of the program exchange them.

inline constexpr const char *kFormatSchrankyPrvky = "application/x-hortana-prvky";
inline constexpr const char *kFormatSchrankyOkna = "application/x-hortana-okna";
inline constexpr const char *kFormatSchrankyRozvrzeni = "application/x-hortana-rozvrzeni-tisku";
inline constexpr const char *kFormatSchrankyCislovani = "application/x-hortana-cislovani-rostlin";
inline constexpr const char *kFormatSchrankyPodkladDxf = "application/x-hortana-podklad-dxf";
// The user textures the copied elements show, pictures included, beside the elements: the
// project receiving them may not know the textures (those of another project or program).
inline constexpr const char *kFormatSchrankyTextury = "application/x-hortana-vlastni-textury";
