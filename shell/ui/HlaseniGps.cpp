/*
 * Turns failure states of the position source into messages for the user. Napoj hooks the source's
 * status callback, TextStavu decides by an empty or filled text whether a state is a failure, and
 * the reaction is put off to the event loop.
 */
#include "shell/ui/HlaseniGps.h"

#include <QPointer>
#include <QTimer>

#include "core/UNIZpravy.h"
#include "exchange/geodesy/Poloha.h"

namespace HlaseniGps {

QString TextStavu(uint16_t stav) {
    switch (stav) {
    case kPolohaNepodporovana:
        return QStringLiteral("Polohu počítače nelze zjistit: v systému není žádný zdroj polohy (GPS).");
    case kPolohaPristupOdepren:
        return QStringLiteral("Polohu počítače nelze zjistit: systém programu nepovolil přístup k poloze. "
                              "Přístup lze povolit v nastavení soukromí systému.");
    case kPolohaChyba:
        return QStringLiteral("Zjišťování polohy počítače skončilo chybou zdroje polohy (GPS).");
    case kPolohaNeodpovida:
        // The limit is kept in milliseconds and shown in whole seconds; the division drops a
        // remainder.
        return QStringLiteral("Zdroj polohy (GPS) neposlal polohu do %1 s od zapnutí, sledování polohy bylo vypnuto. "
                              "Zkontrolujte připojení přijímače a jeho příjem signálu.")
            .arg(tMyLocationObject::kLimitPrvniPolohyMs / 1000);
    default:
        return {};
    }
}

void Napoj(tMyLocationObject *poloha, std::function<void()> vypni) {
    if (!poloha) return;
    QPointer<tMyLocationObject> p(poloha);
    // Takes over the source's single status callback, so a handler set earlier is replaced. The
    // guarded pointer does not keep the source alive.
    poloha->OnLocationStatusChanged = [p, vypni = std::move(vypni)](tMyLocationObject *, uint16_t stav) {
        const QString text = TextStavu(stav);
        if (text.isEmpty() || !p) return;
        // Not from inside the source's own report: turning the switch off deletes the source.
        QTimer::singleShot(0, p, [p, vypni, text] {
            // The lambda holds its own copies of vypni and text, and nothing after vypni touches
            // p, so the message still appears if the source is gone by then.
            if (vypni) vypni();
            UNI::ZobrazUpozorneni(text);
        });
    };
}

} // namespace HlaseniGps
