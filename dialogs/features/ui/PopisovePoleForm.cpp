#include "dialogs/features/ui/PopisovePoleForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"

using PomuckyFormulare::Pojmenuj;

namespace {

QLineEdit *EditPP(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek) {
    auto *e = Pojmenuj(new QLineEdit(rodic), jmeno);
    f->addRow(popisek, e);
    return e;
}

QString TextDoMrizkyPP(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\r'), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\n'), QStringLiteral(" ↵ "));
    return t;
}

QString TextZMrizkyPP(QString t) { return t.replace(QStringLiteral(" ↵ "), QStringLiteral("\n")); }

} // namespace

TPopisovePoleForm::TPopisovePoleForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Popisové pole"), 107);
    auto *horni = new QHBoxLayout;
    l->addLayout(horni);
    auto *f = new QFormLayout;
    horni->addLayout(f);
    eTyp = Pojmenuj(new QComboBox(Obsah), "eTyp");
    eTyp->addItems({QStringLiteral("standardní A"), QStringLiteral("zjednodušené"),
                    QStringLiteral("zjednodušené s logem"), QStringLiteral("standardní B")});
    f->addRow(QStringLiteral("&Typ popisového pole:"), eTyp);
    eSirka = EditPP(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eVyska = EditPP(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    eStdVelikost = EditPP(Obsah, f, "eStdVelikost", QStringLiteral("Std. ve&likost písma:"));
    eStdVelikost->setToolTip(QStringLiteral("Tato velikost se použije pro všechny položky, kde nezadáte velikost jinou."));
    ePismo = Pojmenuj(new QComboBox(Obsah), "ePismo");
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    ePismo->addItems(QFontDatabase::families());
    f->addRow(QStringLiteral("Standardní &písmo:"), ePismo);
    eNatoceni = Pojmenuj(new QComboBox(Obsah), "eNatoceni");
    eNatoceni->addItems({QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°")});
    f->addRow(QStringLiteral("Otočení popisového pole:"), eNatoceni);
    eVnejsiOkrajSirka = EditPP(Obsah, f, "eVnejsiOkrajSirka", QStringLiteral("Šířka vnějšího okraje:"));

    auto *gs = new QGroupBox(QStringLiteral("Pozice sloupců:"), Obsah);
    auto *fs = new QFormLayout(gs);
    for (int i = 0; i < 5; ++i) {
        ePoziceSloupcu[size_t(i)] = Pojmenuj(new QLineEdit(gs), QStringLiteral("ePoziceSloupcu%1").arg(i + 1).toLatin1().constData());
        ePoziceSloupcu[size_t(i)]->setToolTip(QStringLiteral("Pozice v procentech z celkové šířky"));
        fs->addRow(QStringLiteral("%1.:").arg(i + 1), ePoziceSloupcu[size_t(i)]);
    }
    bSloupceStejneSiroke = Pojmenuj(new QPushButton(QStringLiteral("Sloupce stejně široké"), gs), "aSloupceStejneSiroke");
    fs->addRow(bSloupceStejneSiroke);
    horni->addWidget(gs);
    connect(bSloupceStejneSiroke, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 5; ++i) ePoziceSloupcu[size_t(i)]->setText(QLocale().toString((i + 1) * 100.0 / 6, 'f', 3));
    });

    Grid1 = Pojmenuj(new QTableWidget(tPopisovePole::kPocetBunek, 3, Obsah), "Grid1");
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Pole"), QStringLiteral("Nadpis pole"), QStringLiteral("Obsah pole")});
    Grid1->verticalHeader()->hide();
    Grid1->setColumnWidth(0, 100);
    Grid1->setColumnWidth(1, 175);
    Grid1->setColumnWidth(2, 175);
    for (int r = 0; r < tPopisovePole::kPocetBunek; ++r) {
        auto *nazev = new QTableWidgetItem(tPopisovePole::DejNazevBunky(r));
        nazev->setFlags(Qt::ItemIsEnabled);
        Grid1->setItem(r, 0, nazev);
        Grid1->setItem(r, 1, new QTableWidgetItem);
        Grid1->setItem(r, 2, new QTableWidgetItem);
    }
    l->addWidget(Grid1);
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (fProgramove) return;
        try {
            PotvrdEditor();
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
        }
        if (c >= 1 && c <= 2) VyberPole(r, c);
    });
    connect(Grid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        if (fProgramove || !i || i->column() < 1 || i->row() < 0 || i->row() >= tPopisovePole::kPocetBunek) return;
        fPracovni.Bunky[size_t(i->row())][size_t(i->column() - 1)].Text = TextZMrizkyPP(i->text());
    });

    auto *ge = new QGroupBox(QStringLiteral("Úprava označeného pole:"), Obsah);
    auto *fe = new QHBoxLayout(ge);
    ePoleVelikostPisma = Pojmenuj(new QLineEdit(ge), "ePoleVelikostPisma");
    ePoleVelikostPisma->setToolTip(QStringLiteral(
        "Velikost písma vybraného pole. Můžete napsat přímo velikost, nebo hodnotu v procentech (např. 150 %) oproti "
        "standardní velikosti písma."));
    auto *fv = new QFormLayout;
    fv->addRow(QStringLiteral("Velikost písma:"), ePoleVelikostPisma);
    fe->addLayout(fv);
    eTucne = Pojmenuj(new QCheckBox(QStringLiteral("Tučné písmo"), ge), "aFormatovaniTucne");
    eKurziva = Pojmenuj(new QCheckBox(QStringLiteral("Kurzíva"), ge), "aFormatovaniKurziva");
    fe->addWidget(eTucne);
    fe->addWidget(eKurziva);
    bVychoziFormatPoli = Pojmenuj(new QPushButton(QStringLiteral("Výchozí formát polí"), ge), "aVychoziFormatPoli");
    bVychoziFormatPoli->setToolTip(QStringLiteral(
        "Nastavit výchozí formát všech polí (výchozí zarovnání, bez zadané velikosti písma atd.)"));
    fe->addWidget(bVychoziFormatPoli);
    l->addWidget(ge);
    connect(bVychoziFormatPoli, &QPushButton::clicked, this, [this] { VychoziFormatPoli(); });

    auto *gl = new QGroupBox(QStringLiteral("Logo:"), Obsah);
    auto *fl = new QFormLayout(gl);
    eLogoSoubor = Pojmenuj(new QLineEdit(gl), "eLogoSoubor");
    fl->addRow(QStringLiteral("Soubor:"), eLogoSoubor);
    eLogoUlozit = Pojmenuj(new QCheckBox(QStringLiteral("Uložit obrázek do projektu"), gl), "eLogoUlozit");
    fl->addRow(eLogoUlozit);
    l->addWidget(gl);
}

void TPopisovePoleForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tPopisovePole;
    fProgramove = true;
    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
    };
    cislo(eSirka, [](const T &a) { return a.Sirka; });
    cislo(eVyska, [](const T &a) { return a.Vyska; });
    cislo(eStdVelikost, [](const T &a) { return a.StdVelikost; });
    cislo(eVnejsiOkrajSirka, [](const T &a) { return a.VnejsiOkrajSirka; });
    for (int i = 0; i < 5; ++i) cislo(ePoziceSloupcu[size_t(i)], [i](const T &a) { return a.PoziceSloupcu[size_t(i)]; });
    const auto typ = SlouceneHodnoty<T>(av, [](const T &a) { return std::min<int>(a.Typ, 3); });
    eTyp->setCurrentIndex(typ.first == typ.second ? typ.first : -1);
    const auto nat = SlouceneHodnoty<T>(av, [](const T &a) { return int(a.Natoceni & 3); });
    eNatoceni->setCurrentIndex(nat.first == nat.second ? nat.first : -1);
    const auto pismo = SlouceneHodnoty<T>(av, [](const T &a) { return a.Pismo; });
    UNI::SpolecnyTextComboBox(ePismo, pismo.first, pismo.second);

    // The working cells: a text, size or background where the blocks differ is empty.
    const auto *a = static_cast<const T *>(av->GetItem(0));
    fPracovni.Bunky = a->Bunky;
    for (int i = 1; i < av->Count(); ++i) {
        const auto *b = static_cast<const T *>(av->GetItem(i));
        for (size_t c = 0; c < size_t(T::kPocetBunek); ++c)
            for (size_t r = 0; r < 2; ++r) {
                tBunkaPopPole &w = fPracovni.Bunky[c][r];
                const tBunkaPopPole &o = b->Bunky[c][r];
                if (w.Text != o.Text) w.Text.clear();
                if (w.Velikost != o.Velikost) w.Velikost = 0;
                if (w.BarvaPozadiBgra != o.BarvaPozadiBgra) w.BarvaPozadiBgra = 0;
            }
    }
    fPuvodni.Bunky = fPracovni.Bunky;
    fJeden = av->Count() == 1;
    for (int r = 0; r < T::kPocetBunek; ++r)
        for (int c = 0; c < 2; ++c) Grid1->item(r, c + 1)->setText(TextDoMrizkyPP(fPracovni.Bunky[size_t(r)][size_t(c)].Text));
    ePoleVelikostPisma->setEnabled(fJeden);
    eTucne->setEnabled(fJeden);
    eKurziva->setEnabled(fJeden);
    eLogoSoubor->setEnabled(fJeden);
    eLogoUlozit->setEnabled(fJeden);
    eLogoSoubor->setText(a->Logo.Soubor());
    eLogoUlozit->setChecked(a->Logo.UlozitDoProjektu());
    fProgramove = false;
    VyberPole(0, 1);
}

tBunkaPopPole *TPopisovePoleForm::EditorovanaBunka() {
    if (fEditorPole < 0 || fEditorPole >= tPopisovePole::kPocetBunek || fEditorPoradi < 1 || fEditorPoradi > 2)
        return nullptr;
    return &fPracovni.Bunky[size_t(fEditorPole)][size_t(fEditorPoradi - 1)];
}

void TPopisovePoleForm::VyberPole(int pole, int poradi) {
    fEditorPole = pole;
    fEditorPoradi = poradi;
    NactiEditor();
}

void TPopisovePoleForm::NactiEditor() {
    const bool p = fProgramove;
    fProgramove = true;
    const tBunkaPopPole *b = EditorovanaBunka();
    if (!b) {
        ePoleVelikostPisma->clear();
        eTucne->setChecked(false);
        eKurziva->setChecked(false);
    } else {
        ePoleVelikostPisma->setText(b->Velikost <= 0 ? QString()
                                                     : UNI::KratkyTvarCisla(b->Velikost) +
                                                           (b->VelikostVProcentech ? QStringLiteral(" %") : QString()));
        eTucne->setChecked(b->Tucne);
        eKurziva->setChecked(b->Kurziva);
        if (Grid1->currentRow() != fEditorPole || Grid1->currentColumn() != fEditorPoradi)
            Grid1->setCurrentCell(fEditorPole, fEditorPoradi);
    }
    fProgramove = p;
}

void TPopisovePoleForm::PotvrdEditor() {
    tBunkaPopPole *b = EditorovanaBunka();
    if (!b || !fJeden) return;
    QString t = ePoleVelikostPisma->text().trimmed();
    bool procenta = false;
    if (t.endsWith(QLatin1Char('%'))) {
        procenta = true;
        t.chop(1);
        t = t.trimmed();
    }
    double velikost = 0;
    if (!t.isEmpty()) {
        try {
            velikost = UNI::TextNaDouble(t);
        } catch (const ExHortana &) {
            ePoleVelikostPisma->setFocus();
            ePoleVelikostPisma->selectAll();
            throw;
        }
    }
    if (!(velikost > 0)) velikost = 0;
    b->Velikost = velikost;
    b->VelikostVProcentech = procenta;
    b->Tucne = eTucne->isChecked();
    b->Kurziva = eKurziva->isChecked();
}

void TPopisovePoleForm::VychoziFormatPoli() {
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete všem polím nastavit výchozí formátování? Vyplněné údaje "
                                             "zůstanou zachovány, změní se pouze formátování.")) != 1)
        return;
    PotvrdEditor();
    fPracovni.NastavVychoziParametry(std::max(eTyp->currentIndex(), 0), false);
    NactiEditor();
}

void TPopisovePoleForm::OKClick() {
    try {
        PotvrdEditor();
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
        return;
    }
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double stdVelikost = UNI::NactiDesetinneCislo(eStdVelikost);
    const double okraj = UNI::NactiDesetinneCislo(eVnejsiOkrajSirka);
    std::array<double, 5> sloupce{};
    for (int k = 1; k <= 5; ++k)
        sloupce[size_t(k - 1)] = UNI::NactiDesetinneCisloVRozsahu(ePoziceSloupcu[size_t(k - 1)], true, 3 * k, 82 + 3 * k);
    const int typ = eTyp->currentIndex(), natoceni = eNatoceni->currentIndex();
    const QString pismo = ePismo->currentText().trimmed();
    ZapisDoVsech([] { return std::make_unique<tPopisovePole>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPopisovePole *>(o);
                     if (!eSirka->text().isEmpty()) p->Sirka = sirka;
                     if (!eVyska->text().isEmpty()) p->Vyska = vyska;
                     if (!eStdVelikost->text().isEmpty()) p->StdVelikost = stdVelikost;
                     if (!eVnejsiOkrajSirka->text().isEmpty()) p->VnejsiOkrajSirka = okraj;
                     if (!pismo.isEmpty()) p->Pismo = pismo;
                     if (typ >= 0) p->Typ = uint8_t(typ);
                     if (natoceni >= 0) p->Natoceni = uint8_t(natoceni);
                     for (size_t c = 0; c < size_t(tPopisovePole::kPocetBunek); ++c)
                         for (size_t r = 0; r < 2; ++r) {
                             const tBunkaPopPole &w = fPracovni.Bunky[c][r], &puv = fPuvodni.Bunky[c][r];
                             tBunkaPopPole &cil = p->Bunky[c][r];
                             if (w.Text != puv.Text) cil.Text = w.Text;
                             if (fJeden) {
                                 cil = w;
                             } else if (w.Velikost != puv.Velikost) {
                                 cil.Velikost = w.Velikost;
                             }
                         }
                     for (size_t k = 0; k < 5; ++k)
                         if (!ePoziceSloupcu[k]->text().isEmpty()) p->PoziceSloupcu[k] = sloupce[k];
                     p->ZkontrolujPoziceSloupcu();
                     p->ZkontrolujPoziceRadku();
                     if (fJeden) {
                         p->Logo.NastavSoubor(eLogoSoubor->text().trimmed());
                         p->Logo.NastavUlozitDoProjektu(eLogoUlozit->isChecked());
                     }
                 });
    done(ModalniVysledek::mrOk);
}
