#pragma once
// The fields of the element property dialogs: edits, material buttons and radio groups
// built the same way, each filled with the value the selected elements share (empty or
// grey where they differ) and written back only where the user left a value.
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdint>
#include <vector>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include <QFormLayout>
#include <QLineEdit>

#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "project/PrvekPudorysu.h"

namespace PoleVlastnosti {

inline QLineEdit *Edit(QWidget *rodic, const char *jmeno, const QString &napoveda = {}) {
    auto *e = PomuckyFormulare::Pojmenuj(new QLineEdit(rodic), jmeno);
    if (!napoveda.isEmpty()) e->setToolTip(napoveda);
    return e;
}

// A named edit as a row of a form, under its caption.
inline QLineEdit *RadekEdit(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek,
                            const QString &napoveda = {}) {
    auto *e = Edit(rodic, jmeno, napoveda);
    f->addRow(popisek, e);
    return e;
}

inline TfrMaterialUkazkaFrame *MaterialTlacitko(QWidget *rodic, const char *jmeno, const QString &tlacitko) {
    auto *m = PomuckyFormulare::Pojmenuj(new TfrMaterialUkazkaFrame(rodic), jmeno);
    m->btnMaterial->setText(tlacitko);
    return m;
}

// A group of radio buttons, one per item, in a column.
inline std::vector<QRadioButton *> Volby(QWidget *rodic, QLayout *kam, const QString &titulek, const char *jmeno,
                                         const QStringList &polozky) {
    auto *g = PomuckyFormulare::Pojmenuj(new QGroupBox(titulek, rodic), jmeno);
    auto *l = new QVBoxLayout(g);
    std::vector<QRadioButton *> r;
    for (int i = 0; i < polozky.size(); ++i) {
        r.push_back(PomuckyFormulare::Pojmenuj(new QRadioButton(polozky[i], g),
                                               QStringLiteral("%1%2").arg(QLatin1String(jmeno)).arg(i)));
        l->addWidget(r.back());
    }
    kam->addWidget(g);
    return r;
}

// The item checked where all elements agree (a == b), none otherwise.
inline void NastavVolbu(const std::vector<QRadioButton *> &volby, int a, int b) {
    for (QRadioButton *r : volby) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    if (a == b && a >= 0 && a < int(volby.size())) volby[size_t(a)]->setChecked(true);
}

// The checked item, or -1 when none is.
inline int ZvolenaVolba(const std::vector<QRadioButton *> &volby) {
    for (size_t i = 0; i < volby.size(); ++i)
        if (volby[i]->isChecked()) return int(i);
    return -1;
}

template <class T, class P> void Cislo(tVyber *v, QLineEdit *e, double P::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    UNI::SpolecneCisloEdit(e, h.first, h.second);
}

// The height above the terrain every plan element carries.
inline void NadTerenem(tVyber *v, QLineEdit *e) { Cislo<tPrvekPudorysu>(v, e, &tPrvekPudorysu::NadTerenem); }

template <class T> void Paleta(tVyber *v, tBarva *b, uint8_t T::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    UNI::SpolecnaBarvaPalety(b, h.first, h.second);
}

template <class T> void Zaskrtnuti(tVyber *v, QCheckBox *box, bool T::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    UNI::SpolecnaHodnotaCheckBox(box, h.first, h.second);
    UNI::NastavAllowGrayed({box}, v->Count() > 1);
}

// The working material: the first element's, "not set" where any other differs.
template <class T> void Material(tVyber *v, tMaterial T::*pole, tMaterial &m) {
    m.Assign(&(static_cast<const T *>(v->GetItem(0))->*pole));
    for (int i = 1; i < v->Count(); ++i) m.Kombinuj(&(static_cast<const T *>(v->GetItem(i))->*pole));
}

template <class T> void Srafovani(tVyber *v, tSrafovaniVPudoryseObj T::*pole, TfrSrafovaniFrame *fr) {
    tSrafovaniVPudoryseObj a, b;
    a.Assign(&(static_cast<const T *>(v->GetItem(0))->*pole));
    b.Assign(&a);
    for (int i = 1; i < v->Count(); ++i) b.Kombinuj(a, static_cast<const T *>(v->GetItem(i))->*pole);
    fr->Nastav(&a, &b);
}

inline void ZapisCislo(double &cil, const QLineEdit *e, double hodnota) {
    if (!e->text().isEmpty()) cil = hodnota;
}

inline void ZapisMaterial(tMaterial &cil, const tMaterial &pracovni) {
    if (pracovni.Typ != tmNezadany) cil.Assign(&pracovni);
}

inline void ZapisPaletu(uint8_t &cil, const tBarva *b) {
    if (b->GetBarva() != Barva::kIndexBezBarvy) cil = b->GetBarva();
}

inline void ZapisZaskrtnuti(bool &cil, const QCheckBox *box) {
    if (box->checkState() != Qt::PartiallyChecked) cil = box->isChecked();
}

} // namespace PoleVlastnosti
