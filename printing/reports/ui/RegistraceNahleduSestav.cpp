/*
 * Fills the hooks through which other code opens the report windows, so that code needs no include
 * of them. Each new value goes into one record together with the setter that installs it, and the
 * undoing reaches that record through the registry keyed by the same function.
 */
#include "printing/reports/ui/RegistraceNahleduSestav.h"

#include "core/VraceniRegistraci.h"
#include "core/ui/VzorForm.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/ui/InventarizaceZobraz.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/reports/ui/NahledSestavy.h"
#include "printing/reports/ui/PrehledKveteni.h"
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "printing/reports/ui/rZavlahy.h"
#include "project/OknaPrehledu.h"

void RegistrujNahledySestav() {
    // The function's own address is the template argument, so OdregistrujNahledySestav must name
    // the same one to reach this record.
    tVraceniRegistraci::tZaznam &z = VraceniRegistraci<&RegistrujNahledySestav>().Zacni();
    std::function<bool(tLegenda *)> uprava = [](tLegenda *leg) {
        TLegendaForm f(VzorForm::HlavniOkno());
        f.Nastav2(leg, false);
        return f.exec() == QDialog::Accepted;
    };
    z.Nastav(&Legenda::NastavUpravuVlastnosti, std::move(uprava));
    FastreportUtil::tProhlizec prohlizec = [](tSestava &s, bool podleDpi, double zvetseni) {
        TNahledSestavyForm n(s, podleDpi, zvetseni);
        // The report is only borrowed: exec returns after the preview closes, so a caller may pass
        // a local one, as TrZavlahyRep::Tisk does.
        n.exec();
    };
    z.Nastav(&FastreportUtil::NastavProhlizec, std::move(prohlizec));
    // The lambda fixes the window's key, which leaves a setter with one argument, the form Nastav
    // takes.
    z.Nastav([](OknaPrehledu::tOtevreni o) { return OknaPrehledu::Registruj(tOknoPrehledu::SeznamZavlah, std::move(o)); },
             OknaPrehledu::tOtevreni(&SeznamZavlah::Zobraz));
    z.Nastav([](OknaPrehledu::tOtevreni o) { return OknaPrehledu::Registruj(tOknoPrehledu::Inventarizace, std::move(o)); },
             OknaPrehledu::tOtevreni(&InventarizaceZobraz::Zobraz));
    z.Nastav([](OknaPrehledu::tOtevreni o) { return OknaPrehledu::Registruj(tOknoPrehledu::SeznamVsechPrvku, std::move(o)); },
             OknaPrehledu::tOtevreni(&SeznamVsechPrvku::Zobraz));
    z.Nastav([](OknaPrehledu::tOtevreni o) { return OknaPrehledu::Registruj(tOknoPrehledu::PrehledKveteni, std::move(o)); },
             OknaPrehledu::tOtevreni(&PrehledKveteni::Zobraz));
}

void OdregistrujNahledySestav() { VraceniRegistraci<&RegistrujNahledySestav>().VratPosledni(); }
