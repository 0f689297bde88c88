#pragma once
// Sets the default locale for the lifetime of a scope (tests run under the C locale).
#include <QLocale>

class tLokalizace {
public:
    explicit tLokalizace(const QLocale &l) : fPredchozi(QLocale()) { QLocale::setDefault(l); }
    ~tLokalizace() { QLocale::setDefault(fPredchozi); }
    static QLocale Cesky() { return QLocale(QLocale::Czech, QLocale::CzechRepublic); }
    static QLocale Nemecky() { return QLocale(QLocale::German, QLocale::Germany); }
    static QLocale Anglicky() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale fPredchozi;
};
