/*
 * Lets the user edit one plant legend: the constructor lays out the controls, Nastav copies the
 * legend's settings into them and OKClick copies them back. Until OK the edits live in the widgets
 * only, and with no legend in the selection OKClick just closes the dialog. The six columns go by
 * a kind from 1 to 6, kept as item data in the list eSloupce, so a column keeps its identity while
 * rows are dragged or moved by the buttons. The helpers at the top look for a keyboard letter for
 * each plant category among those the other controls leave free.
 */
#include "dialogs/features/ui/VlozenaLegendaForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/TvarCisla.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/OznaceniRadku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "plantdb/DrevinyDat.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/Prvky.h"

using PomuckyFormulare::Pojmenuj;

namespace {

// Kinds count from 1 while the table counts from 0, so kind 4 reads n[3], "Nové". A kind outside 1
// to 6 gives a null string instead of reading past the table.
QString NazevSloupceLegendy(int druh) {
    static const char16_t *const n[] = {u"Číslo", u"Vědecký název rostliny", u"Národní název rostliny",
                                        u"Nové", u"Stávající", u"Celkem"};
    return druh >= 1 && druh <= 6 ? QString::fromUtf16(n[druh - 1]) : QString();
}

// The list is editable so that setCurrentText can show a stored font that is not installed here; a
// fixed list would ignore a name it does not hold, and OK would then store another font.
QComboBox *SeznamPisemLegendy(QWidget *rodic, const char *jmeno) {
    auto *c = Pojmenuj(new QComboBox(rodic), jmeno);
    c->setEditable(true);
    c->setMaxVisibleItems(20);
    c->addItems(QFontDatabase::families());
    return c;
}

// The letter a caption underlines ("&x"), lower-case; none without one.
QChar PismenoPopiskuLegendy(const QString &text) {
    // The loop ends one short of the last character, so text[i + 1] exists and a lone "&" at the
    // very end counts as no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // A doubled "&" is a printed ampersand. Both characters are stepped over, so "A && &B"
        // yields b and not the second "&" or the space.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The letters the dialog's controls underline: its buttons, the labels of its fields, its
// group titles and colour swatches.
QSet<QChar> PismenaDialoguLegendy(const QWidget *d) {
    // The category boxes are buttons too and are scanned along with the rest, still bearing their
    // plain names. Labels count only with a buddy, as a label without one passes the focus to
    // nothing.
    QSet<QChar> p;
    const auto pridej = [&p](const QString &text) {
        if (const QChar c = PismenoPopiskuLegendy(text); !c.isNull()) p.insert(c);
    };
    for (const QWidget *w : d->findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<const QAbstractButton *>(w)) pridej(b->text());
        else if (auto *l = qobject_cast<const QLabel *>(w); l && l->buddy()) pridej(l->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w)) pridej(g->title());
        else if (auto *s = qobject_cast<const tBarva *>(w)) pridej(s->Popisek());
    }
    return p;
}

// Where a name may underline its letter, best first: the first letter of a word (one of the
// English alphabet before a Czech one), then any other letter; each letter once.
std::vector<qsizetype> MistaPismenKategorie(const QString &nazev) {
    // Four passes over the name, each looser than the one before: ASCII characters that start a
    // word, the other ASCII ones, non-ASCII word starts, then what is left. "Čínský bez" gives the
    // places 7 (b), 2, 3, 4, 8, 9, then 0 (Č), and last 1 and 5.
    std::vector<qsizetype> mista;
    QSet<QChar> videna;
    // A word also starts after a hyphen, a bracket or other punctuation, not just after a space.
    const auto zacatekSlova = [&nazev](qsizetype i) { return i == 0 || !nazev[i - 1].isLetterOrNumber(); };
    for (int krok = 0; krok < 4; ++krok)
        for (qsizetype i = 0; i < nazev.size(); ++i) {
            const QChar c = nazev[i];
            const bool ascii = c.unicode() < 0x80;
            // Spaces and "&" can never be picked. Letters are compared in lower case, so a capital
            // and its small form count as one and the better place keeps it.
            if (!c.isLetterOrNumber() || videna.contains(c.toLower())) continue;
            if ((krok == 0 && !(ascii && zacatekSlova(i))) || (krok == 1 && !ascii) || (krok == 2 && !zacatekSlova(i)))
                continue;
            videna.insert(c.toLower());
            mista.push_back(i);
        }
    return mista;
}

// Gives names k.. each a letter not yet taken, the earlier names their better places first;
// false where no such choice exists.
bool PriradPismenaKategorii(const std::vector<QString> &nazvy, size_t k, QSet<QChar> &obsazena,
                            std::vector<qsizetype> &volba) {
    // All names are served, and volba holds a place for each of them. An empty list of names
    // succeeds at once.
    if (k == nazvy.size()) return true;
    // A depth-first search with backtracking. For "Ab" and "A" with nothing taken, the first name
    // tries a, the second then finds nothing and the call returns false; the first moves on to b,
    // the second gets a, and volba ends as 1, 0.
    for (const qsizetype i : MistaPismenKategorie(nazvy[k])) {
        const QChar c = nazvy[k][i].toLower();
        if (obsazena.contains(c)) continue;
        obsazena.insert(c);
        volba[k] = i;
        if (PriradPismenaKategorii(nazvy, k + 1, obsazena, volba)) return true;
        // The letter must be given back before the next place is tried, or the later names would
        // find it taken for good. volba[k] needs no reset: the next try overwrites it, and after a
        // failure the caller ignores it.
        obsazena.remove(c);
    }
    return false;
}

// The captions as the boxes show them: each name with an underlined letter that no other
// control of the dialog takes, nor another category. The names themselves are data (the plant
// categories as the reports print them) and stay as they are; without a letter for each, the
// names are shown as they stand.
std::vector<QString> KategorieSPismeny(const std::vector<QString> &nazvy, QSet<QChar> obsazena) {
    // Qt shows "&&" as one ampersand; a single one in a name would vanish and underline the
    // character after it. The text is taken by value because replace changes it in place.
    const auto zdvoj = [](QString t) { return t.replace(u'&', QStringLiteral("&&")); };
    std::vector<qsizetype> volba(nazvy.size(), -1);
    // The search adds its picks to obsazena, which is this function's own copy, so the caller's
    // set stays as it was.
    const bool vsechna = PriradPismenaKategorii(nazvy, 0, obsazena, volba);
    std::vector<QString> texty;
    for (size_t k = 0; k < nazvy.size(); ++k) {
        const qsizetype i = volba[k];
        // The name is cut at i before the ampersands are doubled, since i counts characters of the
        // plain name. "A & B" with i = 4 becomes "A && " + "&" + "B". Where the search failed, the
        // places in volba mean nothing and are not looked at.
        texty.push_back(vsechna ? zdvoj(nazvy[k].left(i)) + u'&' + zdvoj(nazvy[k].mid(i)) : zdvoj(nazvy[k]));
    }
    return texty;
}

// As stored: OK on a field left alone writes back the very value, not 15 digits of it.
// Millimetres and points on the page: two decimals are all a printout shows, the value itself
// kept whole until the user types another.
void ZobrazCisloLegendy(QLineEdit *e, double v) { UNI::ZobrazPresneCislo(e, v, UNI::KratkyTvarCisla(v, 2)); }

}  // namespace

// Creates the widgets, links the move buttons and leaves the values to Nastav. The order counts in
// two spots: the column list is measured after it has its items, and the category captions are
// rewritten last, when all the other letters are known.
TVlozenaLegendaForm::TVlozenaLegendaForm(QWidget *parent) : TVecForm(parent) {
    auto *hlavni = ZalozObsah<QHBoxLayout>(QStringLiteral("Seznam rostlin použitých v projektu"), 0);
    auto *vlevo = new QVBoxLayout;
    auto *vpravo = new QVBoxLayout;
    hlavni->addLayout(vlevo);
    hlavni->addLayout(vpravo);

    auto *gZahrnout = new QGroupBox(QStringLiteral("Do seznamu zahrnout:"), Obsah);
    auto *lZahrnout = new QVBoxLayout(gZahrnout);
    eRostliny = Pojmenuj(new QComboBox(gZahrnout), "eRostliny");
    // The order of these entries is the order of tRostlinyVLegende: Nastav and OKClick turn the
    // index into that type and back by a plain cast, so an entry may not be moved or inserted
    // without changing the type too.
    eRostliny->addItems({QStringLiteral("Všechny rostliny v projektu"),
                         QStringLiteral("Jen rostliny, které jsou nyní zobrazené"),
                         QStringLiteral("Jen rostliny v pracovní vrstvě")});
    lZahrnout->addWidget(eRostliny);
    eVykacene = Pojmenuj(new QCheckBox(QStringLiteral("&Zapsat i rostliny, které jsou již vykácené"), gZahrnout),
                         "eVykacene");
    lZahrnout->addWidget(eVykacene);
    // The box index is the category number, the same one that indexes ZahrnoutKategorie in the
    // legend.
    for (int i = 0; i < 7; ++i) {
        eKategorie[i] = Pojmenuj(new QCheckBox(DrevinyDat::DejNazevKategorie(i), gZahrnout),
                                 QStringLiteral("eKategorie%1").arg(i));
        lZahrnout->addWidget(eKategorie[i]);
    }
    vlevo->addWidget(gZahrnout);

    auto *gNadpis = new QGroupBox(QStringLiteral("Hlavní nadpis:"), Obsah);
    auto *fNadpis = new QFormLayout(gNadpis);
    eHlavniNadpisText = Pojmenuj(new QLineEdit(gNadpis), "eHlavniNadpisText");
    // Room to read a heading beside its button.
    eHlavniNadpisText->setMinimumWidth(eHlavniNadpisText->fontMetrics().averageCharWidth() * 24);
    aOdstranitHlavniNadpis =
        Pojmenuj(new QPushButton(QStringLiteral("Odstranit &hlavní nadpis"), gNadpis), "aOdstranitHlavniNadpis");
    fNadpis->addRow(QStringLiteral("N&adpis:"), PomuckyFormulare::Radek(gNadpis, {eHlavniNadpisText,
                                                                                  aOdstranitHlavniNadpis}));
    eHlavniNadpisPismo = SeznamPisemLegendy(gNadpis, "eHlavniNadpisPismo");
    fNadpis->addRow(QStringLiteral("&Písmo:"), eHlavniNadpisPismo);
    eHlavniNadpisVelikostPisma = Pojmenuj(new QLineEdit(gNadpis), "eHlavniNadpisVelikostPisma");
    fNadpis->addRow(QStringLiteral("Velikost písma:"), eHlavniNadpisVelikostPisma);
    eHlavniNadpisMezeraPod = Pojmenuj(new QLineEdit(gNadpis), "eHlavniNadpisMezeraPod");
    fNadpis->addRow(QStringLiteral("Mezera pod nadpisem:"), eHlavniNadpisMezeraPod);
    vlevo->addWidget(gNadpis);
    // This empties the field only. The legend keeps its heading until OK.
    connect(aOdstranitHlavniNadpis, &QPushButton::clicked, this, [this] { eHlavniNadpisText->clear(); });

    auto *gPolozky = new QGroupBox(QStringLiteral("Položky:"), Obsah);
    auto *fPolozky = new QFormLayout(gPolozky);
    ePolozkyPismo = SeznamPisemLegendy(gPolozky, "ePolozkyPismo");
    fPolozky->addRow(QStringLiteral("Pís&mo:"), ePolozkyPismo);
    ePolozkyVelikostPisma = Pojmenuj(new QLineEdit(gPolozky), "ePolozkyVelikostPisma");
    fPolozky->addRow(QStringLiteral("&Velikost písma:"), ePolozkyVelikostPisma);
    ePolozkyRadkovaniProcent = Pojmenuj(new QLineEdit(gPolozky), "ePolozkyRadkovaniProcent");
    fPolozky->addRow(QStringLiteral("Řá&dkování [%]:"), ePolozkyRadkovaniProcent);
    vlevo->addWidget(gPolozky);

    auto *gNastaveni = new QGroupBox(QStringLiteral("Nastavení seznamu rostlin:"), Obsah);
    auto *fNastaveni = new QFormLayout(gNastaveni);
    ePocetCasti = Pojmenuj(new QSpinBox(gNastaveni), "ePocetCasti");
    // At least one part, so the list always has somewhere to go; the spin box itself holds every
    // value set or typed within these limits.
    ePocetCasti->setRange(1, tVlozenaLegenda::kMaxPocetCasti);
    fNastaveni->addRow(QStringLiteral("Poče&t částí (pro rozdělení seznamu):"), ePocetCasti);
    eTisknoutNazvyKategorii = Pojmenuj(
        new QCheckBox(QStringLiteral("Tisknout názvy &skupin (listnaté stromy, keře apod.)"), gNastaveni),
        "eTisknoutNazvyKategorii");
    eTisknoutNadpisySloupcu =
        Pojmenuj(new QCheckBox(QStringLiteral("Tisknout &nadpisy sloupců"), gNastaveni), "eTisknoutNadpisySloupcu");
    eTisknoutRamecky = Pojmenuj(new QCheckBox(QStringLiteral("Tisknout &rámečky"), gNastaveni), "eTisknoutRamecky");
    eTisknoutZkratkyKusu = Pojmenuj(
        new QCheckBox(QStringLiteral("U počtu rostlin tisknout zkratku &kusů"), gNastaveni), "eTisknoutZkratkyKusu");
    for (QCheckBox *c : {eTisknoutNazvyKategorii, eTisknoutNadpisySloupcu, eTisknoutRamecky, eTisknoutZkratkyKusu})
        fNastaveni->addRow(c);
    eZkratkaKusu = Pojmenuj(new QLineEdit(gNastaveni), "eZkratkaKusu");
    fNastaveni->addRow(QStringLiteral("Zkratka kusů:"), eZkratkaKusu);
    ePozadiBarva = Pojmenuj(new tBarva(gNastaveni, QStringLiteral("&Barva pozadí")), "ePozadiBarva");
    ePozadiBarva->PrepniDoBgra();
    ePozadiBarva->SetSmiBezBarvy(true);
    fNastaveni->addRow(QStringLiteral("Pozadí:"), ePozadiBarva);
    eVnejsiOkrajBarva =
        Pojmenuj(new tBarva(gNastaveni, QStringLiteral("Barva vnějšího okraje")), "eVnejsiOkrajBarva");
    eVnejsiOkrajBarva->PrepniDoBgra();
    eVnejsiOkrajBarva->SetSmiBezBarvy(true);
    fNastaveni->addRow(QStringLiteral("Vnější okraj:"), eVnejsiOkrajBarva);
    eVnejsiOkrajSirka = Pojmenuj(new QLineEdit(gNastaveni), "eVnejsiOkrajSirka");
    eVnejsiOkrajSirka->setToolTip(QStringLiteral("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
    fNastaveni->addRow(QStringLiteral("Šířka:"), eVnejsiOkrajSirka);
    vpravo->addWidget(gNastaveni);

    auto *gNulove = new QGroupBox(QStringLiteral("Nulové položky:"), Obsah);
    auto *lNulove = new QVBoxLayout(gNulove);
    // The marked character here is a digit. It enters the set of taken ones like a letter does, so
    // no category could be given the 0.
    ePotlacitNulove =
        Pojmenuj(new QCheckBox(QStringLiteral("Skrýt položky s množstvím &0 ks"), gNulove), "ePotlacitNulove");
    ePotlacitNulove->setToolTip(
        QStringLiteral("Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající rostliny a "
                       "jejich množství je 0."));
    lNulove->addWidget(ePotlacitNulove);
    // Under the items on the left: the right column holds the columns' settings, and with this
    // group as well the dialog grew taller than a screen of 800 px holds with its title bar.
    vlevo->addWidget(gNulove);

    auto *gSloupce = new QGroupBox(QStringLiteral("Pořadí a výběr sloupců:"), Obsah);
    auto *lSloupce = new QHBoxLayout(gSloupce);
    eSloupce = Pojmenuj(new QListWidget(gSloupce), "eSloupce");
    // Rows can be dragged within the list only, which keeps it at one item for each column kind.
    eSloupce->setDragDropMode(QAbstractItemView::InternalMove);
    eSloupce->setDefaultDropAction(Qt::MoveAction);
    // The move buttons move the current column: the list shows it marked.
    UNI::OznaceniNaAktualnimRadku(eSloupce);
    lSloupce->addWidget(eSloupce);
    auto *lPosun = new QVBoxLayout;
    aPosunNahoru = Pojmenuj(new QPushButton(QStringLiteral("Nahor&u"), gSloupce), "aPosunNahoru");
    aPosunNahoru->setToolTip(QStringLiteral("Posunout nahoru"));
    aPosunDolu = Pojmenuj(new QPushButton(QStringLiteral("Dol&ů"), gSloupce), "aPosunDolu");
    aPosunDolu->setToolTip(QStringLiteral("Posunout dolů"));
    lPosun->addWidget(aPosunNahoru);
    lPosun->addWidget(aPosunDolu);
    lPosun->addStretch();
    lSloupce->addLayout(lPosun);
    vpravo->addWidget(gSloupce);
    for (int druh = 1; druh <= 6; ++druh) {
        auto *p = new QListWidgetItem(NazevSloupceLegendy(druh), eSloupce);
        // The kind goes with the item wherever it is moved. The row number cannot stand for it, as
        // it changes with each reordering.
        p->setData(Qt::UserRole, druh);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(Qt::Checked);
    }
    // Every column of the legend in sight, without scrolling the short list.
    eSloupce->setMinimumHeight(eSloupce->sizeHintForRow(0) * eSloupce->count() + 2 * eSloupce->frameWidth() + 2);
    connect(aPosunNahoru, &QPushButton::clicked, this, [this] { PosunSloupec(-1); });
    connect(aPosunDolu, &QPushButton::clicked, this, [this] { PosunSloupec(1); });
    connect(eSloupce, &QListWidget::currentRowChanged, this, [this] { ObnovTlacitkaPosunu(); });
    // A drag can carry the current item to the top or the bottom while it stays the current one,
    // so the move itself has to refresh the buttons as well.
    connect(eSloupce->model(), &QAbstractItemModel::rowsMoved, this, [this] { ObnovTlacitkaPosunu(); });

    auto *gPodrobne = new QGroupBox(QStringLiteral("Podrobnější nastavení sloupců:"), Obsah);
    auto *mPodrobne = new QGridLayout(gPodrobne);
    mPodrobne->addWidget(new QLabel(QStringLiteral("Nadpis sloupce:"), gPodrobne), 0, 1);
    mPodrobne->addWidget(new QLabel(QStringLiteral("Šířka sloupce:"), gPodrobne), 0, 2);
    mPodrobne->addWidget(new QLabel(QStringLiteral("Zarovnání:"), gPodrobne), 0, 3);
    for (int i = 0; i < 6; ++i) {
        // Arrays count from 0, kinds and object names from 1, and grid row 0 holds the headings.
        // So i = 3 is kind 4, "Nové", in grid row 4 with the field eNadpisySloupcu4.
        mPodrobne->addWidget(new QLabel(NazevSloupceLegendy(i + 1) + u':', gPodrobne), i + 1, 0);
        eNadpisySloupcu[i] = Pojmenuj(new QLineEdit(gPodrobne), QStringLiteral("eNadpisySloupcu%1").arg(i + 1));
        eSirkySloupcu[i] = Pojmenuj(new QLineEdit(gPodrobne), QStringLiteral("eSirkySloupcu%1").arg(i + 1));
        eZarovnaniSloupcu[i] = Pojmenuj(new QComboBox(gPodrobne), QStringLiteral("eZarovnaniSloupcu%1").arg(i + 1));
        // The index is the stored alignment value: 0 left, 1 centre, 2 right.
        eZarovnaniSloupcu[i]->addItems({QStringLiteral("vlevo"), QStringLiteral("na střed"), QStringLiteral("vpravo")});
        mPodrobne->addWidget(eNadpisySloupcu[i], i + 1, 1);
        mPodrobne->addWidget(eSirkySloupcu[i], i + 1, 2);
        mPodrobne->addWidget(eZarovnaniSloupcu[i], i + 1, 3);
    }
    // The heading fields are as wide as the longest default heading, so each shows whole.
    int nejdelsi = 0;
    for (int i = 0; i < 6; ++i)
        nejdelsi = std::max(nejdelsi, eNadpisySloupcu[0]->fontMetrics().horizontalAdvance(
                                          VlozenaLegenda::VychoziNadpisSloupce(i + 1)));
    // A minimum width covers the whole field, so the text margins and the frame on both sides are
    // added to the width of the text.
    const QMargins okraje = eNadpisySloupcu[0]->textMargins();
    const int ramecek = 2 * eNadpisySloupcu[0]->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (QLineEdit *e : eNadpisySloupcu)
        e->setMinimumWidth(nejdelsi + okraje.left() + okraje.right() + ramecek + 12);
    mPodrobne->setColumnStretch(1, 1);
    vpravo->addWidget(gPodrobne);
    ObnovTlacitkaPosunu();
    // The plant categories take the letters the dialog's other controls leave.
    std::vector<QString> nazvy;
    // The names are read back from the boxes, so this may run only once: captions already marked
    // would have their "&" doubled as if it were part of the name.
    for (QCheckBox *c : eKategorie) nazvy.push_back(c->text());
    const std::vector<QString> texty = KategorieSPismeny(nazvy, PismenaDialoguLegendy(this));
    for (size_t i = 0; i < texty.size(); ++i) eKategorie[i]->setText(texty[i]);
}

// Fills the controls from the first legend found in the selection. It can be called again for
// another selection, as the legend pointer and the fields are set anew.
void TVlozenaLegendaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Comes after the base call because it works on the title as that call leaves it.
    setWindowTitle(OdstranPocetZTitulku(windowTitle()));
    // Cleared first, so that a selection without a legend cannot leave OK writing to the one
    // edited before. The loop stops at the first match; dynamic_cast gives null for elements of
    // other types.
    Legenda = nullptr;
    if (av)
        for (int i = 0; i < av->Count() && !Legenda; ++i) Legenda = dynamic_cast<tVlozenaLegenda *>(av->GetItem(i));
    if (!Legenda) return;
    const tVlozenaLegenda &l = *Legenda;
    eRostliny->setCurrentIndex(int(l.RostlinyVLegende));
    eVykacene->setChecked(l.ZahrnoutIVykacene);
    for (int i = 0; i < 7; ++i) eKategorie[i]->setChecked(l.ZahrnoutKategorie[size_t(i)]);
    eHlavniNadpisText->setText(l.HlavniNadpisText);
    eHlavniNadpisPismo->setCurrentText(l.HlavniNadpisPismo);
    ZobrazCisloLegendy(eHlavniNadpisVelikostPisma, l.HlavniNadpisVelikostPisma);
    ZobrazCisloLegendy(eHlavniNadpisMezeraPod, l.HlavniNadpisMezeraPod);
    ePolozkyPismo->setCurrentText(l.PolozkyPismo);
    ZobrazCisloLegendy(ePolozkyVelikostPisma, l.PolozkyVelikostPisma);
    ZobrazCisloLegendy(ePolozkyRadkovaniProcent, l.PolozkyRadkovaniProcent);
    ePocetCasti->setValue(l.PocetCasti());
    eTisknoutNazvyKategorii->setChecked(l.TisknoutNazvyKategorii);
    eTisknoutNadpisySloupcu->setChecked(l.TisknoutNadpisySloupcu);
    eTisknoutRamecky->setChecked(l.TisknoutRamecky);
    eTisknoutZkratkyKusu->setChecked(l.TisknoutZkratkyKusu);
    eZkratkaKusu->setText(l.ZkratkaKusu);
    ePozadiBarva->SetBarvaBgra(l.PozadiBarvaBgra);
    eVnejsiOkrajBarva->SetBarvaBgra(l.VnejsiOkrajBarvaBgra);
    ZobrazCisloLegendy(eVnejsiOkrajSirka, l.VnejsiOkrajSirka);
    ePotlacitNulove->setChecked(l.PotlacitNulove);
    for (int i = 0; i < 6; ++i) {
        eNadpisySloupcu[i]->setText(l.NadpisySloupcu[size_t(i)]);
        // setText leaves the cursor at the end, which would scroll a long caption to its tail.
        // From position 0 its beginning shows.
        eNadpisySloupcu[i]->setCursorPosition(0);
        ZobrazCisloLegendy(eSirkySloupcu[i], l.SirkySloupcu[size_t(i)]);
        // A stored value above 2 has no entry in the list and is shown as the last one, "vpravo";
        // OK then stores 2.
        eZarovnaniSloupcu[i]->setCurrentIndex(std::min<int>(l.ZarovnaniSloupcu[size_t(i)], 2));
    }
    NaplnSloupce();
}

// Brings the list in line with the legend: first the check marks by kind, then the row order. It
// moves the existing items and never creates or deletes one.
void TVlozenaLegendaForm::NaplnSloupce() {
    if (!Legenda) return;
    // Checked by the shown flags, then ordered by the display order.
    for (int i = 0; i < eSloupce->count(); ++i) {
        QListWidgetItem *p = eSloupce->item(i);
        const int druh = p->data(Qt::UserRole).toInt();
        // The range is tested before the flag is read, so a kind outside 1 to 6 cannot index past
        // the array and is shown as off.
        const bool zapnuty = druh >= 1 && druh <= 6 && Legenda->PovoleneSloupce[size_t(druh - 1)];
        p->setCheckState(zapnuty ? Qt::Checked : Qt::Unchecked);
    }
    // Settles the places from the top down. With the rows 1 2 3 4 5 6 and the stored order 3 1 2 4
    // 5 6, place 0 pulls kind 3 up from row 2, giving 3 1 2 4 5 6, and the remaining places
    // already fit. A stored number that no item carries moves nothing.
    for (int pozice = 0; pozice < 6; ++pozice) {
        const int druh = Legenda->PoradiSloupcu[size_t(pozice)];
        for (int i = 0; i < eSloupce->count(); ++i)
            if (eSloupce->item(i)->data(Qt::UserRole).toInt() == druh && i != pozice) {
                // takeItem releases the item from the list, and insertItem hands it back, so it
                // must not be dropped in between.
                QListWidgetItem *p = eSloupce->takeItem(i);
                eSloupce->insertItem(std::min(pozice, eSloupce->count()), p);
                break;
            }
    }
    ObnovTlacitkaPosunu();
}

void TVlozenaLegendaForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    ObnovTlacitkaPosunu();
}

// Takes the row out and puts it back beside its old place: from row 2 with -1 it lands in row 1
// and its neighbour slips to row 2. Nothing happens without a current row or past either end.
void TVlozenaLegendaForm::PosunSloupec(int smer) {
    const int i = eSloupce->currentRow();
    const int j = i + smer;
    if (i < 0 || j < 0 || j >= eSloupce->count()) return;
    QListWidgetItem *p = eSloupce->takeItem(i);
    eSloupce->insertItem(j, p);
    // Taking the item out makes another row current. Setting it back lets repeated clicks carry
    // the same column further.
    eSloupce->setCurrentRow(j);
    ObnovTlacitkaPosunu();
}

// With six rows, row 0 can only go down and row 5 only up. Without a current row (-1) both buttons
// are off.
void TVlozenaLegendaForm::ObnovTlacitkaPosunu() {
    const int i = eSloupce->currentRow();
    aPosunNahoru->setEnabled(i > 0);
    aPosunDolu->setEnabled(i >= 0 && i < eSloupce->count() - 1);
}

// Works in three steps: read the numbers, store all the settings, then have the legend renew what
// depends on them.
void TVlozenaLegendaForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({eVnejsiOkrajSirka});
    if (!Legenda) {
        done(ModalniVysledek::mrOk);
        return;
    }
    // Every number is read before anything is written: a wrong one leaves the legend as it was.
    const double nadpisMezera = UNI::NactiDesetinneCislo(eHlavniNadpisMezeraPod);
    const double nadpisVelikost = UNI::NactiDesetinneCislo(eHlavniNadpisVelikostPisma);
    // A negative width is stored as 0: -2 becomes 0, while 1.5 stays.
    const double okraj = std::max(0.0, UNI::NactiDesetinneCislo(eVnejsiOkrajSirka));
    const double radkovani = UNI::NactiDesetinneCislo(ePolozkyRadkovaniProcent);
    const double velikost = UNI::NactiDesetinneCislo(ePolozkyVelikostPisma);
    double sirky[6];
    for (int i = 0; i < 6; ++i) sirky[i] = UNI::NactiDesetinneCislo(eSirkySloupcu[i]);

    // The destructor calls Zmenil on every way out of the function from here on, even if one of
    // the writes throws. It stands after the reads, so a refused number reports no change; on the
    // normal path it runs after done.
    struct tZmenil {
        TVecForm *f;
        ~tZmenil() { f->Zmenil(); }
    } zmenil{this};
    tVlozenaLegenda &l = *Legenda;
    // With no entry chosen the index is -1, which is no value of the type, so the stored choice is
    // kept.
    if (eRostliny->currentIndex() >= 0) l.RostlinyVLegende = tRostlinyVLegende(eRostliny->currentIndex());
    l.ZahrnoutIVykacene = eVykacene->isChecked();
    for (int i = 0; i < 7; ++i) l.ZahrnoutKategorie[size_t(i)] = eKategorie[i]->isChecked();
    l.HlavniNadpisText = eHlavniNadpisText->text();
    l.HlavniNadpisMezeraPod = nadpisMezera;
    l.HlavniNadpisVelikostPisma = nadpisVelikost;
    l.HlavniNadpisPismo = eHlavniNadpisPismo->currentText();
    l.PozadiBarvaBgra = ePozadiBarva->GetBarvaBgra();
    l.VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->GetBarvaBgra();
    l.VnejsiOkrajSirka = okraj;
    l.PolozkyRadkovaniProcent = radkovani;
    l.PolozkyVelikostPisma = velikost;
    l.PolozkyPismo = ePolozkyPismo->currentText();
    l.SetPocetCasti(ePocetCasti->value());
    l.TisknoutNazvyKategorii = eTisknoutNazvyKategorii->isChecked();
    l.TisknoutNadpisySloupcu = eTisknoutNadpisySloupcu->isChecked();
    l.TisknoutRamecky = eTisknoutRamecky->isChecked();
    l.TisknoutZkratkyKusu = eTisknoutZkratkyKusu->isChecked();
    l.ZkratkaKusu = eZkratkaKusu->text();
    l.PotlacitNulove = ePotlacitNulove->isChecked();
    for (int i = 0; i < 6; ++i) {
        l.NadpisySloupcu[size_t(i)] = eNadpisySloupcu[i]->text();
        l.SirkySloupcu[size_t(i)] = sirky[i];
        // An index of -1, nothing chosen, is stored as 0, left; cast directly to a byte it would
        // become 255.
        l.ZarovnaniSloupcu[size_t(i)] = uint8_t(std::max(0, eZarovnaniSloupcu[i]->currentIndex()));
    }
    // Order is stored by place, the flags by kind. A checked kind 3 in the first row gives
    // PoradiSloupcu[0] = 3 and PovoleneSloupce[2] = true. Clearing the flags first leaves a kind
    // without a row switched off.
    l.PovoleneSloupce.fill(false);
    for (int k = 0; k < eSloupce->count() && k < 6; ++k) {
        const QListWidgetItem *p = eSloupce->item(k);
        const int druh = p->data(Qt::UserRole).toInt();
        l.PoradiSloupcu[size_t(k)] = druh;
        if (druh >= 1 && druh <= 6) l.PovoleneSloupce[size_t(druh - 1)] = p->checkState() == Qt::Checked;
    }
    // These three calls follow the last assignment so that they meet the complete new settings and
    // not a mix of old and new.
    l.PripravObsahSloupcu();
    l.ZrusPripravenouLegendu();
    l.VymazSpocitaneHodnoty();
    done(ModalniVysledek::mrOk);
}
