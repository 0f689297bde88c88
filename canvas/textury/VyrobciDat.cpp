/*
 * Looks up manufacturers by id and creates their objects and information forms. The registry maps
 * an upper-case id to a function making a new object; the object passes its id to a replaceable
 * form maker, so without one installed the forms come out as nullptr.
 */
#include "canvas/textury/VyrobciDat.h"

#include <utility>

namespace VyrobciDat {

namespace {
tTvurceFormulare gTvurce = nullptr;
QWidget *Formular(const char *id) { return gTvurce ? gTvurce(QLatin1String(id)) : nullptr; }
}  // namespace

void NastavTvurceFormulare(tTvurceFormulare tvurce) { gTvurce = tvurce; }

// Passing the returned value back, nullptr included, restores the earlier state.
tTvurceFormulare VymenTvurceFormulare(tTvurceFormulare tvurce) { return std::exchange(gTvurce, tvurce); }

QString VelkaAscii(const QString &text) {
    QString s = text;
    // 'a' (97) becomes 'A' (65); accented letters stay as they are.
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return s;
}

tVyrobciFactory &VyrobciFactory() {
    static tVyrobciFactory f = [] {
        tVyrobciFactory r;
        r.Registruj(QStringLiteral("DITON"), [] { return std::make_unique<tVyrobceDiton>(); });
        r.Registruj(QStringLiteral("HEROLD"), [] { return std::make_unique<tVyrobceHerold>(); });
        r.Registruj(QStringLiteral("SATERNUS"), [] { return std::make_unique<tVyrobceSaternus>(); });
        return r;
    }();
    return f;
}

}  // namespace VyrobciDat

QWidget *tVyrobceDiton::VytvorFormularSInformacemi() const { return VyrobciDat::Formular("DITON"); }
QWidget *tVyrobceHerold::VytvorFormularSInformacemi() const { return VyrobciDat::Formular("HEROLD"); }
QWidget *tVyrobceSaternus::VytvorFormularSInformacemi() const { return VyrobciDat::Formular("SATERNUS"); }

// The id is stored as given while DejTridu upper-cases just the sought one, so it must be
// registered in upper case.
void tVyrobciFactory::Registruj(const QString &id, tTrida trida) { fData.push_back({id, std::move(trida)}); }

// The pointer leads into the vector, and a later Registruj may invalidate it.
const tVyrobciFactory::tTrida *tVyrobciFactory::DejTridu(const QString &id) const {
    const QString hledane = VyrobciDat::VelkaAscii(id);
    for (const tData &d : fData)
        if (d.NazevVyrobce == hledane) return &d.Trida;
    return nullptr;
}

// Each call makes a new object owned by the caller; an unknown id gives nullptr.
std::unique_ptr<IVyrobce> tVyrobciFactory::DejObjekt(const QString &id) const {
    const tTrida *t = DejTridu(id);
    return t ? (*t)() : nullptr;
}

std::shared_ptr<IVyrobce> tVyrobciFactory::DejInterface(const QString &id) const { return DejObjekt(id); }

QWidget *tVyrobciFactory::VytvorFormularSInformacemi(const QString &id) const {
    const auto o = DejObjekt(id);
    return o ? o->VytvorFormularSInformacemi() : nullptr;
}
