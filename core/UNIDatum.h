#pragma once
// The DOS date word that older records store (bits 0-4 day, 5-8 month, 9-15 year - 1980)
// and the check of a day, month and year.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace UNI {

// day + month x 32 + (year - 1980) x 512, kept to 16 bits.
uint16_t DatumNaDos(int32_t den, int32_t mesic, int32_t rok);
void DosNaDatum(uint16_t datum, int32_t &den, int32_t &mesic, int32_t &rok);
// "5. 3. 2021": day, month and year without leading zeros.
QString DosDatumText(uint16_t datum);
uint16_t DnesniDosDatum();
// Limits the year to 1900..3000, the month to 1..12 and the day to that month's days.
void OpravDatum(int32_t &den, int32_t &mesic, int32_t &rok);
// The Czech name of a month 1..12 as it stands alone ("leden", "červen"), whatever the
// system's language: the program's texts are Czech. Empty outside 1..12.
QString NazevMesice(int mesic);
// A moment as the program's texts write it, in local time: "16. 12. 2026 9:05", whatever the
// system's language. Empty for an invalid moment.
QString DatumACasText(const QDateTime &cas);

} // namespace UNI
