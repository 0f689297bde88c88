/*
 * Keeps one process-wide list of 16 by 16 window pictures, which Nacti fills and Ikona reads with
 * the window kind's number as the index.
 */
#include "shell/ui/IkonyOken.h"

#include <memory>

#include "core/ui/SeznamObrazku.h"

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<tSeznamObrazku> &SeznamIkonOken() {
    static std::unique_ptr<tSeznamObrazku> s;
    return s;
}
} // namespace

void IkonyOken::Nacti() {
    auto s = std::make_unique<tSeznamObrazku>(QSize(16, 16));
    // In the order of the window kinds.
    for (const char *n : {"pudorys", "rozvrzeni", "teren", "axonometrie", "perspektiva"})
        s->PridejSvg(u":/ikony/okna/"_s + QString::fromLatin1(n) + u".svg"_s);
    // Put in place only once filled; a repeated call replaces the whole list.
    SeznamIkonOken() = std::move(s);
}

QIcon IkonyOken::Ikona(tTypOkna typ) {
    const auto &s = SeznamIkonOken();
    return s ? s->Ikona(int(typ)) : QIcon();
}
