#pragma once
// The project file: the window forms of the list are made by the plan window subsystem,
// which registers a maker here; the project only stores their kind code and their record.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QString;
class TStream;
class tProjekt;
class IFormularOkna;
class tZaznamProjektu;
class tMaterial;

// Kind codes of the window list: 951 an axonometric window, 952 a perspective window and
// 950 every other one (plan, print layout, terrain).
enum : int16_t { kKodOknaPudorys = 950, kKodOknaAxonometrie = 951, kKodOknaPerspektiva = 952 };

struct tTvurceOken {
    // The code a form is stored under and the form's own record.
    std::function<int16_t(IFormularOkna *okno)> Kod;
    std::function<void(IFormularOkna *okno, TStream &s)> Put;
    // A new form of the code for the project (added to its window list), which reads its record.
    std::function<IFormularOkna *(tProjekt *projekt, int16_t kod, TStream &s)> Get;
    // A new ground-plan window on the project (added to its window list), as "new project"
    // and "new plan window" open it; none when the plan window is not there.
    std::function<IFormularOkna *(tProjekt *projekt)> Novy;
};

namespace SouborProjektu {
// Registers the window maker (an empty one restores none) and returns the previous one.
tTvurceOken RegistrujTvurceOken(tTvurceOken tvurce);
// The registered window maker (empty functions when none is).
const tTvurceOken &TvurceOken();
// For a drawing stored before projects kept their plant table: a table of the plants its
// elements and legend name, each by the record that stands at its index today. An index
// naming no record is left out of it, so that converting through the table marks that plant
// missing and offers its elements for removal rather than keeping a number that names
// nothing. None when no plant table is registered.
std::unique_ptr<tZaznamProjektu> TabulkaZeStavajicichIndexu(tProjekt &projekt);
// The materials the project remembers for the next path, low wall and fence on a wall base,
// in the order the file stores them (a missing one is null).
std::vector<tMaterial *> VychoziMaterialy(tProjekt &p);
// The name a drawing of the older format is converted to: "Převedený " and the old file's name
// in its folder, then " (2)", " (3)"... before the extension while obsazeno says the name is
// taken, so that saving the conversion never overwrites a file or another open project's.
QString NazevPrevedeneho(const QString &stary, const std::function<bool(const QString &)> &obsazeno);
// The name a project file stores as its own: for an autosave copy, the path of the file it
// was made of. Empty where the file is no project this program can read.
QString UlozenyNazev(const QString &soubor);
}
