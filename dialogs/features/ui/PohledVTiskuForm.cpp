/*
 * Edits the 3D views selected on a print layout: the constructor builds the controls, Nastav fills
 * them from the selection and OKClick writes them back into the items. In between, the controls
 * hold the state: a blank number field, a combo index of -1 or a radio pair with neither button
 * chosen stands for "no common value", and OKClick leaves that property as it is in the items. A
 * camera view travels as its element id in the combo's item data and is turned back into a pointer
 * through the project.
 */
#include "dialogs/features/ui/PohledVTiskuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/TvarCisla.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "printing/PohledyKamery.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "core/UNIDatum.h"

namespace {

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;

// Keeps "nothing entered" apart from zero: a blank field gives nullopt, which makes OKClick skip
// that property, while a typed 0 is a value to write. The number is read before the blank test, so
// a field with wrong text is dealt with by the reader first.
std::optional<double> CisloPolozkyPohledu(QLineEdit *e) {
    const double h = UNI::NactiDesetinneCislo(e);
    if (UNI::OrizniText(e->text()).isEmpty()) return std::nullopt;
    return h;
}

// The camera view of the project with the id, or none.
tPohled *NajdiPohledKamery(tProjekt *p, int32_t id) {
    if (!p) return nullptr;
    tObjektHT *o = p->VsechnyPrvky.NajdiPrvek(id);
    if (!o) return nullptr;
    // The element's kind is checked before the cast, so an id that belongs to some other element
    // gives null, just like an unknown id.
    const uint16_t druh = o->WhoAmI(nullptr, p);
    return druh == kpPohledPerspektiva || druh == kpPohledAxonometrie ? dynamic_cast<tPohled *>(o) : nullptr;
}

} // namespace

TPohledVTiskuForm::TPohledVTiskuForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("3D pohled v rozvržení tisku"), 0);
    auto *f = new QFormLayout;
    ePohled = Pojmenuj(new QComboBox(Obsah), "ePohled");
    ePohled->setMaxVisibleItems(16);
    ePohled->setToolTip(QStringLiteral(
        "Pohled musí již existovat - vytvořit jej můžete v půdorysu nebo během práce ve 3D zobrazení"));
    f->addRow(QStringLiteral("&Použít pohled:"), ePohled);
    eSirka = Pojmenuj(new QLineEdit(Obsah), "eSirka");
    eVyska = Pojmenuj(new QLineEdit(Obsah), "eVyska");
    f->addRow(QStringLiteral("&Šířka snímku [mm]:"), eSirka);
    f->addRow(QStringLiteral("Výšk&a snímku [mm]:"), eVyska);
    auto *velikosti = new QWidget(Obsah);
    auto *lVelikosti = new QHBoxLayout(velikosti);
    lVelikosti->setContentsMargins(0, 0, 0, 0);
    for (const auto &[s, vy] : {std::pair{60, 40}, std::pair{90, 60}, std::pair{150, 100}, std::pair{180, 120}}) {
        // Each size's letter is the digit that tells it from the others: Alt+6, 9, 5 and 8.
        const QString sirkaText = QString::number(s);
        // Position of the digit that gets the ampersand: 60 takes 0 and becomes "&60 x 40 mm", 150
        // takes 1 and becomes "1&50 x 100 mm". Marking the first digit of both 150 and 180 would
        // give them the same shortcut.
        const qsizetype pismeno = s >= 100 ? 1 : 0;
        auto *b = new QPushButton(sirkaText.left(pismeno) + u'&' + sirkaText.mid(pismeno) + QStringLiteral(" x %1 mm").arg(vy), velikosti);
        b->setObjectName(QStringLiteral("aVelikost%1x%2").arg(s).arg(vy));
        b->setToolTip(QStringLiteral("Rychlé nastavení rozměrů snímku"));
        // Push buttons in a Qt dialog are auto-default, so without this Enter could press a size
        // button instead of confirming the dialog.
        b->setAutoDefault(false);
        // Plain copies for the lambda, since structured bindings can't be captured before C++20.
        // The click only fills the two fields; the items change on OK.
        const int sirka = s, vyska = vy;
        connect(b, &QPushButton::clicked, this, [this, sirka, vyska] {
            eSirka->setText(QString::number(sirka));
            eVyska->setText(QString::number(vyska));
        });
        lVelikosti->addWidget(b);
        aVelikosti << b;
    }
    f->addRow(velikosti);
    eX = Pojmenuj(new QLineEdit(Obsah), "eX");
    eY = Pojmenuj(new QLineEdit(Obsah), "eY");
    f->addRow(QStringLiteral("&Vodorovné umístění [mm]:"), eX);
    f->addRow(QStringLiteral("&Svislé umístění [mm]:"), eY);
    l->addLayout(f);
    eRamecek = Pojmenuj(new QCheckBox(QStringLiteral("&Tisknout rámeček okolo"), Obsah), "eRamecek");
    eTisknoutBezPozadi = Pojmenuj(new QCheckBox(QStringLiteral("Pozadí ponechat &bílé"), Obsah), "eTisknoutBezPozadi");
    l->addWidget(eRamecek);
    l->addWidget(eTisknoutBezPozadi);
    auto *gMeritko = new QGroupBox(QStringLiteral("Axonometrický pohled:"), Obsah);
    auto *lMeritko = new QVBoxLayout(gMeritko);
    eDodrzetMeritkoAxon0 = Pojmenuj(
        new QRadioButton(QStringLiteral("tisknout tak, &jak byl pohled zobrazen na monitoru (měřítko se změní)"), gMeritko),
        "eDodrzetMeritkoAxon0");
    eDodrzetMeritkoAxon1 = Pojmenuj(
        new QRadioButton(QStringLiteral("&dodržet přesně měřítko zadané u pohledu (může se vytisknout jen část)"), gMeritko),
        "eDodrzetMeritkoAxon1");
    // One box of their own keeps the pair exclusive, so a second click on the chosen item
    // keeps it; several items that differ show neither chosen (set while filling).
    for (QRadioButton *r : {eDodrzetMeritkoAxon0, eDodrzetMeritkoAxon1}) lMeritko->addWidget(r);
    l->addWidget(gMeritko);
    eMesic = Pojmenuj(new QComboBox(Obsah), "eMesic");
    eMesic->setToolTip(QStringLiteral("V jakém měsíci se má pohled zobrazit"));
    eMesic->addItem(QStringLiteral("- podle nastavení projektu -"));
    // The months follow the project entry at index 0, so the combo index equals the stored month
    // number: 0 is the project's setting and 3 is March. Nastav and OKClick both depend on this
    // order.
    for (int m = 1; m <= 12; ++m) eMesic->addItem(UNI::NazevMesice(m));
    auto *fMesic = new QFormLayout;
    fMesic->addRow(QStringLiteral("&Měsíc:"), eMesic);
    l->addLayout(fMesic);
}

void TPohledVTiskuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Every camera view of the project, each line carrying its element.
    ePohled->clear();
    if (tProjekt *p = ProjektDialogu())
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (auto *pohled = dynamic_cast<tPohled *>(p->VsechnyPrvky.GetItem(i))) {
                // A view without a name is told from the others by where it stands in the plan.
                const QString nazev = !pohled->Jmeno.trimmed().isEmpty()
                                          ? pohled->Jmeno
                                          : QStringLiteral("bez názvu, [%1; %2]")
                                                .arg(UNI::KratkyTvarCisla(pohled->GetX(), 1), UNI::KratkyTvarCisla(pohled->GetY(), 1));
                ePohled->addItem(QStringLiteral("%1 - %2").arg(pohled->DejTypPohledu(), nazev), pohled->IdPrvku());
            }
    // Qt selects the first entry added to an empty combo box. Without this reset, items with
    // different views would seem to share the first one, and OK would write it into all of them.
    ePohled->setCurrentIndex(-1);
    if (!av || av->Count() == 0) return;

    const auto id = SlouceneHodnoty<tPohledVTisku>(av, [](const tPohledVTisku &o) { return o.CisloPohledu; });
    // findData gives -1 when the stored id is not in the list, so an item whose view is gone shows
    // no choice, the same as items that differ.
    if (id.first == id.second) ePohled->setCurrentIndex(ePohled->findData(id.first));
    // A new 3D view with only one saved view to show shows that one.
    if (aNovy && ePohled->currentIndex() < 0 && ePohled->count() == 1) ePohled->setCurrentIndex(0);
    // Fills one number field from the merged pair; the two halves are equal where the items agree.
    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<tPohledVTisku>(av, pole);
        UNI::SpolecneCisloEdit(e, h.first, h.second);
    };
    cislo(eSirka, [](const tPohledVTisku &o) { return o.Sirka; });
    cislo(eVyska, [](const tPohledVTisku &o) { return o.Vyska; });
    cislo(eX, [](const tPohledVTisku &o) { return o.GetX(); });
    cislo(eY, [](const tPohledVTisku &o) { return o.GetY(); });
    UNI::NastavAllowGrayed({eRamecek, eTisknoutBezPozadi}, av->Count() > 1);
    const auto ramecek = SlouceneHodnoty<tPohledVTisku>(av, [](const tPohledVTisku &o) { return o.Ramecek; });
    UNI::SpolecnaHodnotaCheckBox(eRamecek, ramecek.first, ramecek.second);
    const auto bile = SlouceneHodnoty<tPohledVTisku>(av, [](const tPohledVTisku &o) { return o.TisknoutBezPozadi; });
    UNI::SpolecnaHodnotaCheckBox(eTisknoutBezPozadi, bile.first, bile.second);
    const auto meritko = SlouceneHodnoty<tPohledVTisku>(av, [](const tPohledVTisku &o) { return o.DodrzetMeritkoAxon; });
    UNI::SpolecnaHodnotaRadioButtony(eDodrzetMeritkoAxon0, eDodrzetMeritkoAxon1, meritko.first, meritko.second);
    const auto mesic = SlouceneHodnoty<tPohledVTisku>(av, [](const tPohledVTisku &o) { return o.VlastniMesic; });
    // Differing months or a number outside 0 to 12 select nothing, which OKClick reads as "keep
    // each item's month".
    eMesic->setCurrentIndex(mesic.first == mesic.second && mesic.first >= 0 && mesic.first <= 12 ? mesic.first : -1);
}

void TPohledVTiskuForm::OKClick() {
    // Only a new item must have a view. When existing items are edited, an empty choice is allowed
    // and each keeps the view it has.
    if (Novy && ePohled->currentIndex() < 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Musíte vybrat pohled.\r\n\r\rJestliže je seznam prázdný, přepněte do "
                                             "půdorysu nebo 3D a pohled(y) nejprve vytvořte."));
        return;
    }
    // Every number first: a wrong one changes no item.
    const auto sirka = CisloPolozkyPohledu(eSirka), vyska = CisloPolozkyPohledu(eVyska);
    const auto x = CisloPolozkyPohledu(eX), y = CisloPolozkyPohledu(eY);
    const bool maPohled = ePohled->currentIndex() >= 0;
    const int32_t id = maPohled ? ePohled->currentData().toInt() : 0;
    tProjekt *projekt = ProjektDialogu();
    // Calls Zmenil on leaving the function, even if the loop is cut short by an exception. It is
    // declared after the numbers are read, so a rejected entry or the missing view above does not
    // report a change. On the normal path it runs after done().
    struct tZmenil {
        TVecForm *f;
        ~tZmenil() { f->Zmenil(); }
    } zmenil{this};
    for (int i = 0; v && i < v->Count(); ++i) {
        auto *o = dynamic_cast<tPohledVTisku *>(v->GetItem(i));
        if (!o) continue;
        if (sirka) o->Sirka = *sirka;
        if (vyska) o->Vyska = *vyska;
        if (x) o->SetX(*x);
        if (y) o->SetY(*y);
        // Choosing a view, even the same one again, renders the preview anew.
        if (maPohled) {
            o->CisloPohledu = id;
            // The id and the pointer are set together so that both name the same view; the pointer
            // is null if the project does not have it.
            o->Pohled = NajdiPohledKamery(projekt, id);
            o->ZrusNahled();
        } else if (sirka || vyska) {
            // A new size makes the preview outdated, while a new position alone keeps it.
            o->ZrusNahled();
        }
        ZapisZaskrtnuti(o->Ramecek, eRamecek);
        ZapisZaskrtnuti(o->TisknoutBezPozadi, eTisknoutBezPozadi);
        // Neither button is chosen while the items differ, and reading only the second one would
        // then write false into all of them.
        if (eDodrzetMeritkoAxon0->isChecked() || eDodrzetMeritkoAxon1->isChecked())
            o->DodrzetMeritkoAxon = eDodrzetMeritkoAxon1->isChecked();
        if (eMesic->currentIndex() >= 0) o->VlastniMesic = int16_t(eMesic->currentIndex());
    }
    done(ModalniVysledek::mrOk);
}
