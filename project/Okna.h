#pragma once
// The data of a project's windows as the project sees them: the window record tOkno with
// its information record tInfoOknaObj, and the window form behind an interface. The forms,
// their stream records and their drawing belong to the plan window.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/UniCanvas.h"
#include "core/SpolecneTypy.h"
#include "project/KodyPrikazu.h"

class tObjektHT;
class tPlatno;
class tProjekt;
class tPrvky;
class tParAxonometrieObj;
class tParPerspektivaObj;
class tOkno;
class tViditelnostVrstev;

// A print layout or a terrain answers its name through this.
class INazevPrvku {
public:
    virtual ~INazevPrvku() = default;
    virtual QString DejNazev() const = 0;
};

// What a window shows: its kind and, by kind, the layout, the terrain or the 3D parameters.
class tInfoOknaObj {
public:
    tInfoOknaObj();  // a plan window
    ~tInfoOknaObj();
    tInfoOknaObj(const tInfoOknaObj &) = delete;
    tInfoOknaObj &operator=(const tInfoOknaObj &) = delete;

    // Empties itself, then copies the kind and, by kind, the layout with its number, the
    // terrain with its number, or the 3D parameters with the terrain. None leaves a plan window.
    void Assign(const tInfoOknaObj *zdroj);
    // "půdorys", "rozvržení" or "terén" (with a blank and the name when it is known),
    // "axonometrie", "perspektiva"; empty for any other kind.
    QString DejTypOknaSlovne() const;

    tTypOkna fTypOkna = toPudorys;
    tObjektHT *fTer = nullptr;                  // terrain (not owned)
    int32_t fTerId = 0;                         // its element id
    tObjektHT *fRozvrzeniTisku_RT = nullptr;    // print layout (not owned)
    int32_t fRozvrzeniTiskuId = 0;              // its element id
    std::unique_ptr<tParAxonometrieObj> fAxonometrie_ParAxonObj;
    std::unique_ptr<tParPerspektivaObj> fPerspektiva_ParPerspObj;
    tZobrazitCastiObrazu fZobrazitCasti;        // the picture parts the window draws, in order
};

// A project window's form, as the project drives it.
class IFormularOkna {
public:
    virtual ~IFormularOkna() = default;
    virtual tOkno &Okno() = 0;
    // Repaint from the given picture part on.
    virtual void VyvolejPrekresleni(tCastiObrazu cast) = 0;
    // Recomputes the drawing context; with prekreslit a full repaint follows.
    virtual void PrepocitejPlatno(bool prekreslit) = 0;
    // Full repaint from the background.
    virtual void Prekresli() = 0;
    // Frees the window; it removes itself from its project's window list.
    virtual void Uvolni() = 0;
    // The user closes the window (its frame's button, a command, a key): before it is freed it
    // leaves with its project what the next window of its kind starts from.
    virtual void PredZavrenim() {}
    // Runs a command code (a menu entry, a key, a tool) in the window and returns when it
    // has been handled; lParam is the code's optional signed argument. Codes the window
    // does not know do nothing.
    virtual void ProvedPrikaz(tKodPrikazu kod, intptr_t lParam) {
        (void)kod;
        (void)lParam;
    }
    // Builds the caption again (tProjekt::TitulekOkna gives the text).
    virtual void PostavTitulek() {}
    // Shows the form, maximised when asked; brings it forward when it is shown already.
    virtual void Ukaz(bool maximalizovat) { (void)maximalizovat; }
    // The window's own set-up after its content and caption are set (layout, terrain, 3D).
    virtual void Inicializace() {}
    // Scrolls the view so that the selected elements are seen.
    virtual void UkazVybranePrvky() {}
    // The layer visibility the window shows with: its print layout's, or none for the
    // project's own.
    virtual const tViditelnostVrstev *ViditelnostVrstev() const { return nullptr; }
};

// Makes a new, empty window form of the kind for the project; the plan window registers it.
// The form is not yet on the project's window list.
using tTvurceFormulare = std::function<IFormularOkna *(tProjekt *projekt, tTypOkna typ)>;
namespace Okna {
// Registers the maker (an empty one removes it) and returns the previous one.
tTvurceFormulare RegistrujTvurceFormulare(tTvurceFormulare tvurce);
// A new form, or nullptr without a maker.
IFormularOkna *VytvorFormular(tProjekt *projekt, tTypOkna typ);
} // namespace Okna

// Sends a command code to a window synchronously; nothing happens without a window.
void PosliPrikaz(IFormularOkna *okno, tKodPrikazu kod, intptr_t lParam = 0);

class tOkno {
public:
    tOkno();
    ~tOkno();
    tOkno(const tOkno &) = delete;
    tOkno &operator=(const tOkno &) = delete;

    // True when the other window shows the same: the same kind, and for a print layout the
    // same layout number, for a terrain the same terrain number. False for none.
    bool JeDruheOknoStejne(const tInfoOknaObj *jine) const;
    // Asks the form to repaint from the part on; nothing without a form.
    void VyvolejPrekresleni(tCastiObrazu cast);

    tProjekt *Projekt = nullptr;
    tPrvky *Prvky = nullptr;          // the element list shown
    IFormularOkna *Okno = nullptr;    // the form
    int32_t CisloOkna = 0;
    double Meritko = 100;
    tPlatno *Platno = nullptr;        // the drawing context (owned by the form)
    tInfoOknaObj Info;
    // Where the window's next "find text" starts in its list: each window goes on through
    // its own list, a search begun in another window starts at that window's top.
    int32_t HledatTextOdPrvku = 0;
};

// The project's window forms, in order; the list does not own them.
using tOkna = std::vector<IFormularOkna *>;
