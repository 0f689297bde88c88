/*
 * Trims the name before replacing characters and testing for dots; an empty name stays empty.
 */
#include "core/SlozkaVedleProjektu.h"

namespace UNI {

QString NazevSlozkyVedleProjektu(const QString &nazev) {
    QString s = nazev.trimmed();
    for (const char16_t z : {u':', u'/', u'\\'}) s.replace(z, u'_');
    if (!s.isEmpty() && s.count(u'.') == s.size()) s = QStringLiteral("Fotografie");
    return s;
}

} // namespace UNI
