#pragma once
// The 8-bit code pages of drawings made before texts were UTF-8. Such a drawing names its
// code page in the header ($DWGCODEPAGE, e.g. "ANSI_1252"); Windows-1250 is what we read
// when it names none.
#include <QString>

// The Windows code page a $DWGCODEPAGE value names when we can decode it and it is not
// 1250; 0 otherwise (1250, none, or one we do not know: those decode as 1250).
int DxfKodovaStranka(const QString &aDwgCodePage);

// Whether a $DWGCODEPAGE value names a page we read: one DxfKodovaStranka decodes, 1250
// itself, or nothing at all.
bool DxfCitelnaKodovaStranka(const QString &aDwgCodePage);

// Bytes in the given code page (one DxfKodovaStranka returned) as text.
QString DxfZKodoveStranky(const char *data, qsizetype n, int aStranka);
