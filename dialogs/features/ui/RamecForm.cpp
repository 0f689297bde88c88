/*
 * Fills and stores the property dialogs of the rectangular and the irregular print frame. Both
 * take the same path: Nastav collects the selected frames of its class and shows in each field the
 * value they share, and OKClick reads the numbers first and then writes the filled fields into the
 * frames. The templates at the top do the collecting and comparing, so a dialog supplies just the
 * small functions that pick a value out of a frame. The list of frames is not kept; it is
 * collected again from the selection at OK.
 */
#include "dialogs/features/ui/RamecForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "core/UNIZpravy.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "printing/OblastTisku.h"
#include "project/Prvky.h"

using PomuckyFormulare::Pojmenuj;

namespace {

// The frames of one class among the selection, in its order.
template <class T> std::vector<T *> RamceVyberu(tVyber *v) {
    std::vector<T *> r;
    if (!v) return r;
    // Elements of another class fail the cast and are left out, so a mixed selection edits just
    // its frames of class T.
    for (int i = 0; i < v->Count(); ++i)
        if (auto *p = dynamic_cast<T *>(v->GetItem(i))) r.push_back(p);
    return r;
}

// The value common to every frame, or none.
template <class T, class F> auto SpolecnaHodnotaRamcu(const std::vector<T *> &ramce, F pole)
    -> std::optional<decltype(pole(*ramce.front()))> {
    // This test has to come first: front() of an empty vector is undefined.
    if (ramce.empty()) return std::nullopt;
    // The comparison is exact: an X of 2.0 beside one of 2.0004 counts as different and leaves the
    // field empty.
    const auto prvni = pole(*ramce.front());
    for (const T *r : ramce)
        if (!(pole(*r) == prvni)) return std::nullopt;
    return prvni;
}

template <class T, class F> void ZobrazCisloRamcu(QLineEdit *e, const std::vector<T *> &ramce, F pole) {
    const auto h = SpolecnaHodnotaRamcu(ramce, pole);
    // Metres to the millimetre; a field left as shown keeps every digit.
    UNI::ZobrazDelku(e, h ? double(*h) : 0.0, !h);
}

template <class T> void ZobrazNazevRamcu(QLineEdit *e, const std::vector<T *> &ramce) {
    // Names that differ and a shared empty name look alike here, an empty field; OK writes nothing
    // for either.
    const auto h = SpolecnaHodnotaRamcu(ramce, [](const T &r) { return r.Nazev; });
    e->setText(h ? *h : QString());
}

// An empty field writes nothing; any other is evaluated (an error keeps the dialog open).
std::optional<double> CisloPoleRamce(QLineEdit *e) {
    // No value means "leave it alone", which a number could not say: a typed 0 comes back as 0 and
    // is written.
    if (e->text().trimmed().isEmpty()) return std::nullopt;
    return UNI::NactiDesetinneCislo(e);
}

QGroupBox *SkupinaXYRamce(QWidget *rodic, const QString &titulek, QLineEdit *&x, QLineEdit *&y) {
    auto *g = new QGroupBox(titulek, rodic);
    auto *f = new QFormLayout(g);
    x = Pojmenuj(new QLineEdit(g), "eX");
    y = Pojmenuj(new QLineEdit(g), "eY");
    f->addRow(QStringLiteral("&X:"), x);
    f->addRow(QStringLiteral("&Y:"), y);
    return g;
}

QLineEdit *NazevRamce(QWidget *rodic, QVBoxLayout *l) {
    auto *f = new QFormLayout;
    auto *e = Pojmenuj(new QLineEdit(rodic), "eNazev");
    f->addRow(QStringLiteral("&Název oblasti:"), e);
    l->addLayout(f);
    return e;
}

}  // namespace

TRamecForm::TRamecForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Oblast pro tisk"), 94);
    eNazev = NazevRamce(Obsah, l);
    l->addWidget(SkupinaXYRamce(Obsah, QStringLiteral("Levý horní roh:"), eX, eY));
    auto *g = new QGroupBox(QStringLiteral("Rozměry:"), Obsah);
    auto *f = new QFormLayout(g);
    eSirka = Pojmenuj(new QLineEdit(g), "eSirka");
    eVyska = Pojmenuj(new QLineEdit(g), "eVyska");
    f->addRow(QStringLiteral("&Šířka:"), eSirka);
    // The label says length, while the field shows and writes the frame's Vyska.
    f->addRow(QStringLiteral("&Délka:"), eVyska);
    l->addWidget(g);
    eNazev->setFocus();
}

void TRamecForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto r = RamceVyberu<tRamec>(av);
    ZobrazNazevRamcu(eNazev, r);
    ZobrazCisloRamcu(eX, r, [](const tRamec &p) { return p.X; });
    ZobrazCisloRamcu(eY, r, [](const tRamec &p) { return p.Y; });
    ZobrazCisloRamcu(eSirka, r, [](const tRamec &p) { return p.Sirka; });
    ZobrazCisloRamcu(eVyska, r, [](const tRamec &p) { return p.Vyska; });
    eNazev->setFocus();
}

void TRamecForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({eSirka, eVyska});
    // Every number first: a wrong one changes nothing. No range is checked; an area using a
    // frame of no size shows nothing.
    const auto vyska = CisloPoleRamce(eVyska);
    const auto sirka = CisloPoleRamce(eSirka);
    const auto x = CisloPoleRamce(eX);
    const auto y = CisloPoleRamce(eY);
    const QString nazev = eNazev->text();
    // The destructor reports the change even if writing a frame throws halfway. It is set up after
    // the numbers are read, so a refused number reports nothing. On the normal path it runs after
    // done().
    struct tZmenil {
        TVecForm *f;
        ~tZmenil() { f->Zmenil(); }
    } zmenil{this};
    for (tRamec *r : RamceVyberu<tRamec>(v)) {
        if (vyska) r->Vyska = *vyska;
        if (sirka) r->Sirka = *sirka;
        if (x) r->X = *x;
        if (y) r->Y = *y;
        if (!nazev.isEmpty()) r->Nazev = nazev;
    }
    done(ModalniVysledek::mrOk);
}

TRamecNepravidelnyForm::TRamecNepravidelnyForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Oblast pro tisk (nepravidelná)"), 94);
    eNazev = NazevRamce(Obsah, l);
    l->addWidget(SkupinaXYRamce(Obsah, QStringLiteral("Střed oblasti:"), eX, eY));
    eNazev->setFocus();
}

void TRamecNepravidelnyForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto r = RamceVyberu<tRamecNepravidelny>(av);
    ZobrazNazevRamcu(eNazev, r);
    // The centre is asked for and set through methods, not read from plain members as in the
    // rectangle.
    ZobrazCisloRamcu(eX, r, [](const tRamecNepravidelny &p) { return p.GetX(); });
    ZobrazCisloRamcu(eY, r, [](const tRamecNepravidelny &p) { return p.GetY(); });
    eNazev->setFocus();
}

void TRamecNepravidelnyForm::OKClick() {
    const auto x = CisloPoleRamce(eX);
    const auto y = CisloPoleRamce(eY);
    const QString nazev = eNazev->text();
    // As in the rectangle's dialog, the report comes after the reads and covers an interrupted
    // loop.
    struct tZmenil {
        TVecForm *f;
        ~tZmenil() { f->Zmenil(); }
    } zmenil{this};
    for (tRamecNepravidelny *r : RamceVyberu<tRamecNepravidelny>(v)) {
        // With one field filled just that axis is set; the other keeps each frame's own value.
        if (x) r->SetX(*x);
        if (y) r->SetY(*y);
        if (!nazev.isEmpty()) r->Nazev = nazev;
    }
    done(ModalniVysledek::mrOk);
}
