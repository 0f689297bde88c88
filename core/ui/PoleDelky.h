#pragma once
// A field that shows a length, position or height in metres.
class QWidget;

namespace UNI {
// The value shown to the millimetre (UNI::TextDelky) and kept whole: while the text stays as
// shown, the dialog checks read back the value itself (UNI::ZobrazPresneCislo), so OK on a
// field the user left alone changes no digit. prazdne leaves the field empty.
void ZobrazDelku(QWidget *pole, double metry, bool prazdne);
} // namespace UNI
