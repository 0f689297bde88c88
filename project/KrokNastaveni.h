#pragma once
// The records of the project a settings dialog or window changes, written and read as the file
// keeps them: before the dialog they are written down, and a change it made becomes one undo
// step in the window that swaps the records' bytes back and forth.
#include <QByteArray>
#include <functional>

class IFormularOkna;
class TStream;
class tProjekt;
class tTransakceUpravy;

class tKrokNastaveni {
public:
    using tZapis = std::function<void(tProjekt &, TStream &)>;
    using tCteni = std::function<void(tProjekt &, TStream &)>;
    // Writes the records down as they are now; without a window there is no step to make.
    tKrokNastaveni(tProjekt &p, IFormularOkna *okno, tZapis zapis, tCteni cteni,
                   std::function<void(tProjekt &)> poVymene = {});
    // After OK: the step when the records changed, and the project marked modified; records
    // left as they were change nothing.
    void Potvrd();
    // The same inside a step the caller opened for elements the change touched too: the
    // records' swap joins that step, which the caller completes.
    void PridejK(tTransakceUpravy &uprava);
    // The same joined to the newest step of the undo list (one the change made through a
    // command of its own, such as copies of elements).
    void PridejKNejnovejsimu();
    // The swap of the records between those written down and those of now, for a step the
    // caller completes with more of its own.
    std::function<void()> Prohozeni() const;
    // Whether the records differ from those written down.
    bool Zmeneno() const;
    // Whether the records were written down and are the same now.
    bool BezeZmeny() const;
    // The records as they are now become those to go back to (after a step of their own).
    void ZapisZnovu();
    // The records hold the plants' numbering: the step's own swap carries it.
    void NeseCislaRostlin() { fNeseCisla = true; }

private:
    bool Zapis(QByteArray &data) const;
    tProjekt &fP;
    IFormularOkna *fOkno;
    tZapis fZapis;
    tCteni fCteni;
    std::function<void(tProjekt &)> fPoVymene;
    QByteArray fPred;
    bool fMaPred = false;
    bool fNeseCisla = false;
};

// The step over the project's layers and its working layer, every window drawn again after a
// swap.
tKrokNastaveni KrokVrstev(tProjekt &p, IFormularOkna *okno);

// The step over what an element's dialog may set besides the elements: the drawing's settings
// (the north) and what the project remembers for the next element (the mulch material last
// used, the materials of a new path, wall and fence), every window drawn again after a swap.
tKrokNastaveni KrokDialoguPrvku(tProjekt &p, IFormularOkna *okno);

// The step over the plant numbering: its settings with the numbers given by hand and those
// worked out, every window drawn again after a swap.
tKrokNastaveni KrokCislovani(tProjekt &p, IFormularOkna *okno);
