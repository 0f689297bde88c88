/*
 * Supplies the fixed names of networks and plantings, built once on the first call and handed out
 * by reference, and the version label as text.
 */
#include "shell/Prom.h"

using namespace Qt::StringLiterals;

const std::array<QString, 11> &NazvySiti() {
    static const std::array<QString, 11> nazvy = {
        u"Vodovod"_s,         u"Kanalizace"_s,       u"Plynovod"_s,           u"Elektrické vedení"_s,
        u"Sdělovací vedení"_s, u"Teplovod"_s,        u"Drenážní potrubí"_s,   u"Alejová výsadba"_s,
        u"Volně r. živý plot"_s, u"Stříhaný živý plot"_s, u"Popínavé rostliny"_s,
    };
    return nazvy;
}

QString VerzeProgramuText() { return u"6.27"_s; }
