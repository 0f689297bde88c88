/*
 * Holds the process-wide registrations through which project code reaches dialogs, plant data and
 * window forms implemented elsewhere. Each setter returns the previous value so a caller can
 * restore it, and the two interface pointers are not owned here.
 */
#include "project/DialogyProjektu.h"

#include "project/Okna.h"
#include "project/RozhraniPrvku.h"

#include <QtGlobal>

namespace {
IDialogyProjektu *gDialogy = nullptr;
IUdajeRostliny *gUdajeRostliny = nullptr;
// A local static is built on first use, so registering during another file's static initialisation
// still finds it constructed.
tTvurceFormulare &TvurceFormulare() {
    static tTvurceFormulare tvurce;
    return tvurce;
}
template <typename T> T *Vymen(T *&kde, T *novy) {
    T *stary = kde;
    kde = novy;
    return stary;
}
} // namespace

void IDialogyProjektu::Neodpovezeno(const char *clen, int druh) {
    if (druh >= 0) qWarning("IDialogyProjektu::%s(%d) has no dialog: answered Cancel", clen, druh);
    else qWarning("IDialogyProjektu::%s has no dialog: answered Cancel", clen);
}

IDialogyProjektu *DialogyProjektu::Dialogy() { return gDialogy; }
IDialogyProjektu *DialogyProjektu::Nastav(IDialogyProjektu *dialogy) { return Vymen(gDialogy, dialogy); }

IUdajeRostliny *RozhraniPrvku::UdajeRostliny() { return gUdajeRostliny; }
IUdajeRostliny *RozhraniPrvku::NastavUdajeRostliny(IUdajeRostliny *udaje) { return Vymen(gUdajeRostliny, udaje); }

tTvurceFormulare Okna::RegistrujTvurceFormulare(tTvurceFormulare tvurce) {
    // The old function is moved out before the new one replaces it.
    tTvurceFormulare stary = std::move(TvurceFormulare());
    TvurceFormulare() = std::move(tvurce);
    return stary;
}

IFormularOkna *Okna::VytvorFormular(tProjekt *projekt, tTypOkna typ) {
    const tTvurceFormulare &t = TvurceFormulare();
    // With no creator registered the result is null, which callers must expect.
    return t ? t(projekt, typ) : nullptr;
}
