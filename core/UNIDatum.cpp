/*
 * Packs dates into the 16-bit DOS word and back, limits date parts to existing days and writes
 * dates as text. Today's word and the text of a stored word go through the same packing pair.
 * Unpacking checks nothing: word 0 reads as day 0, month 0, year 1980.
 */
#include "core/UNIDatum.h"

#include <QDate>
#include <algorithm>

namespace UNI {

uint16_t DatumNaDos(int32_t den, int32_t mesic, int32_t rok) {
    // 5. 3. 2021 gives 5 + 96 + 41 x 512 = 21093.
    return static_cast<uint16_t>(uint32_t(den) + uint32_t(mesic) * 32u + uint32_t(rok - 1980) * 512u);
}

void DosNaDatum(uint16_t datum, int32_t &den, int32_t &mesic, int32_t &rok) {
    den = datum & 0x1F;
    mesic = (datum >> 5) & 0x0F;
    rok = (datum >> 9) + 1980;
}

QString DosDatumText(uint16_t datum) {
    int32_t den, mesic, rok;
    DosNaDatum(datum, den, mesic, rok);
    return QStringLiteral("%1. %2. %3").arg(den).arg(mesic).arg(rok);
}

uint16_t DnesniDosDatum() {
    const QDate dnes = QDate::currentDate();
    return DatumNaDos(dnes.day(), dnes.month(), dnes.year());
}

void OpravDatum(int32_t &den, int32_t &mesic, int32_t &rok) {
    rok = std::clamp(rok, 1900, 3000);
    mesic = std::clamp(mesic, 1, 12);
    // Comes last because the month's length needs the limited year and month: 31. 2. 2023 becomes
    // 28. 2. 2023.
    den = std::clamp(den, 1, QDate(rok, mesic, 1).daysInMonth());
}

QString NazevMesice(int mesic) {
    static const char16_t *const nazvy[12] = {u"leden", u"únor",  u"březen", u"duben",  u"květen",   u"červen",
                                              u"červenec", u"srpen", u"září", u"říjen", u"listopad", u"prosinec"};
    return mesic >= 1 && mesic <= 12 ? QString::fromUtf16(nazvy[mesic - 1]) : QString();
}

QString DatumACasText(const QDateTime &cas) {
    if (!cas.isValid()) return {};
    // Converted before the parts are taken, as the local day may differ.
    const QDateTime m = cas.toLocalTime();
    return QStringLiteral("%1. %2. %3 %4:%5")
        .arg(m.date().day())
        .arg(m.date().month())
        .arg(m.date().year())
        .arg(m.time().hour())
        .arg(m.time().minute(), 2, 10, QLatin1Char('0'));
}

} // namespace UNI
