#pragma once
// Numbers as the dialogs and lists show them: rounded to what their unit needs, in the user's
// decimal notation, and read back by the dialog checks.
#include <QString>

namespace UNI {
// The value rounded to at most the given decimals, the trailing zeros (and a decimal separator
// left alone) dropped: "18,631", "2,5", "7". The user's decimal separator, no thousand
// separators, never "-0".
QString KratkyTvarCisla(double value, int nejviceDesetinnych);
// A length, position or height in metres as a field shows it: to the millimetre.
QString TextDelky(double metry);
} // namespace UNI
