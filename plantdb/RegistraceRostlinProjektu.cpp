/*
 * Hands a project three record factories and the plant data accessor through one registration
 * object. The undo history is picked by the template argument, so both functions must name the
 * same one.
 */
#include "plantdb/RegistraceRostlinProjektu.h"

#include "plantdb/UdajeRostlinyProjektu.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/RegistraceDoProjektu.h"
#include "project/RozhraniPrvku.h"

void RegistrujRostlinyProjektu() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujRostlinyProjektu>().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::Cislovani, [](tProjekt *) { return std::make_unique<tCislovaniRostlinProjektu>(); });
    r.Zaznam(tDruhZaznamuProjektu::DrevinyMale, [](tProjekt *) { return std::make_unique<tDrevinyMaleProjektu>(); });
    r.Zaznam(tDruhZaznamuProjektu::PrevodDrevin,
             [](tProjekt *p) { return std::make_unique<tPrevodDrevinProjektu>(p); });
    // The one accessor of the program; it holds no state.
    static tUdajeRostlinyProjektu udaje;
    // The stored pointer stays valid until the program ends because the object is static.
    r.Jine(&RozhraniPrvku::NastavUdajeRostliny, static_cast<IUdajeRostliny *>(&udaje));
}

void OdregistrujRostlinyProjektu() { VraceniRegistraci<&RegistrujRostlinyProjektu>().VratPosledni(); }
