#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/ModelStromuEditor.h"

#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "canvas/Grafika.h"
#include "canvas/gl/GlCanvas.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/ui/Barva.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/Vdf2.h"
#include <GL/gl.h>
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "plantdb/ui/PoleDatabanky.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/VlastniUdaje.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/VdfTvary.h"
#include "plantdb/ui/VlastniFotka.h"
#include "plantdb/ui/VyberKresebRostlin.h"

using namespace Qt::StringLiterals;

namespace {

// Metres typed, centimetres stored in a 16-bit field: a value that would not fit is refused
// with the range message, never wrapped.
int16_t CentimetryZEditu(QLineEdit *e, bool uprav) {
    const double m = uprav ? UNI::NactiDesetinneCisloAUprav(e, true) : UNI::NactiDesetinneCislo(e);
    const double cm = std::round(m * 100);
    if (!(cm >= 0 && cm <= 32767)) UNI::KontrolaRozsahuPole(e, m, 0, 327.67);
    return int16_t(cm);
}

// A whole number of a 16-bit field (ages, years, counts), refused outside 0 to 32767.
int16_t CeleZEditu(QLineEdit *e, bool uprav) {
    const int v = uprav ? UNI::NactiCeleCisloAUprav(e, true) : UNI::NactiCeleCislo(e);
    UNI::KontrolaRozsahuPole(e, v, 0, 32767, true);
    return int16_t(v);
}

const QStringList &PolozkyAtraktivity() {
    static const QStringList p = {u"- ? -"_s, u"nízká"_s, u"střední"_s, u"vysoká"_s};
    return p;
}

} // namespace

namespace {
// Claims Page Up and Page Down without modifiers for the note edit before the window's
// shortcuts see them.
class tStrankyVPoznamce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::ShortcutOverride) return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
        return false;
    }
};
} // namespace

TDreviny1Form::TDreviny1Form(QWidget *parent, tDreviny *db, tVlastniUdajeORostlinach *poznamky)
    : TVzorBezPaneluOkForm(parent), fDb(db ? db : DrevinyGlobalne::Databanka()),
      fPoznamky(db ? poznamky : DrevinyGlobalne::Poznamky()) {
    setObjectName(u"Dreviny1Form"_s);
    setWindowTitle(u"Vlastnosti rostliny"_s);

    auto *spolecne = new QFormLayout;
    dLat = PoleDatabanky::Edit(pHlavni, "dLat");
    dCes = PoleDatabanky::Edit(pHlavni, "dCes");
    dAutor = PoleDatabanky::Edit(pHlavni, "dAutor");
    dLat->setMaxLength(50);
    dCes->setMaxLength(50);
    dAutor->setMaxLength(20);
    spolecne->addRow(u"Vědecký název:"_s, dLat);
    spolecne->addRow(u"Národní název:"_s, dCes);
    spolecne->addRow(u"Autor:"_s, dAutor);

    Stranky = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    // Woody plant, basic properties.
    pgZakladni = new QWidget(Stranky);
    {
        auto *g = new QGridLayout(pgZakladni);
        auto *typ = new QGroupBox(pgZakladni);
        auto *lt = new QVBoxLayout(typ);
        zJehlic = new QRadioButton(u"&Jehličnan"_s, typ);
        zList = new QRadioButton(u"&Listnáč"_s, typ);
        zJina = new QRadioButton(u"Jiná &rostlina"_s, typ);
        zJina->setToolTip(u"Tuto volbu použijte, pokud do databanky dřevin provizorně přidáváte např. trvalky"_s);
        for (QRadioButton *r : {zJehlic, zList, zJina}) lt->addWidget(r);
        auto *vzrust = new QGroupBox(pgZakladni);
        auto *lv = new QVBoxLayout(vzrust);
        zStrom = new QRadioButton(u"&Strom"_s, vzrust);
        zKer = new QRadioButton(u"&Keř"_s, vzrust);
        zPop = new QRadioButton(u"Popín&avá"_s, vzrust);
        for (QRadioButton *r : {zStrom, zKer, zPop}) lv->addWidget(r);
        auto *sortiment = new QGroupBox(u"Sortiment:"_s, pgZakladni);
        auto *ls = new QVBoxLayout(sortiment);
        const char *const sortimenty[3] = {"&základní", "&běžný", "vzá&cný"};
        for (int i = 0; i < 3; ++i) {
            zSortiment[i] = new QRadioButton(QString::fromUtf8(sortimenty[i]), sortiment);
            ls->addWidget(zSortiment[i]);
        }
        zStalez = new QCheckBox(u"S&tálezelená r."_s, pgZakladni);
        zStalez->setObjectName(u"zStalez"_s);
        zStalez->setTristate(true);
        auto *f = new QFormLayout;
        zVyska = PoleDatabanky::Edit(pgZakladni, "zVyska");
        zSirka = PoleDatabanky::Edit(pgZakladni, "zSirka");
        zVek = PoleDatabanky::Edit(pgZakladni, "zVek");
        zPuvod = PoleDatabanky::Edit(pgZakladni, "zPuvod");
        zPuvod->setMaxLength(20);
        zKveteOd = PoleDatabanky::Edit(pgZakladni, "zKveteOd");
        zMalyDo = PoleDatabanky::Edit(pgZakladni, "zMalyDo");
        zRost = PoleDatabanky::Seznam(pgZakladni, "zRost", {u"- ? -"_s, u"domácí"_s, u"zdomácnělá"_s, u"cizí"_s, u"hybrid"_s});
        zKvety = PoleDatabanky::Seznam(pgZakladni, "zKvety", {u"- ? -"_s, u"vonné"_s, u"bez vůně"_s, u"páchnoucí"_s});
        zAtrList = PoleDatabanky::Seznam(pgZakladni, "zAtrList", PolozkyAtraktivity());
        zAtrKvet = PoleDatabanky::Seznam(pgZakladni, "zAtrKvet", PolozkyAtraktivity());
        zAtrPlod = PoleDatabanky::Seznam(pgZakladni, "zAtrPlod", PolozkyAtraktivity());
        f->addRow(u"Výška [m]:"_s, zVyska);
        f->addRow(u"Šířka [m]:"_s, zSirka);
        f->addRow(u"Věk [r]:"_s, zVek);
        f->addRow(u"Původ:"_s, zPuvod);
        f->addRow(u"Rostlina:"_s, zRost);
        f->addRow(u"Kvete od roku:"_s, zKveteOd);
        f->addRow(u"Květy:"_s, zKvety);
        auto *atr = new QHBoxLayout;
        for (QComboBox *c : {zAtrList, zAtrKvet, zAtrPlod}) atr->addWidget(c);
        f->addRow(u"Atraktivita:"_s, atr);
        g->addWidget(typ, 0, 0);
        g->addWidget(vzrust, 0, 1);
        g->addWidget(sortiment, 0, 2);
        g->addWidget(zStalez, 1, 0, 1, 3);
        g->addLayout(f, 2, 0, 1, 3);
        // Outlines, growth curve, month colours and bark: edited in the working record by
        // their own small editors.
        auto *kresby = new QGridLayout;
        auto obrys = [](QPainter &p, const QRect &r, const tTvar &t) {
            tPlatnoOknaPainter platno(p);
            DrevinyDat::NakresliTvarKoruny(t, r.left(), r.top(), r.right(), r.bottom(), &platno, 4, 2);
        };
        pxKoruna0 = new tKreslenaPlocha(pgZakladni, "pxKoruna0", [this, obrys](QPainter &p, const QRect &r) { obrys(p, r, w.Cha.Koruna0); },
                                        [this] { VzorForm::SpustSOsetrenim([this] { UpravKorunu(false); }); });
        pxKoruna0->setToolTip(u"Tvar koruny v mládí"_s);
        pxKoruna1 = new tKreslenaPlocha(pgZakladni, "pxKoruna1", [this, obrys](QPainter &p, const QRect &r) { obrys(p, r, w.Cha.Koruna); },
                                        [this] { VzorForm::SpustSOsetrenim([this] { UpravKorunu(true); }); });
        pxKoruna1->setToolTip(u"Tvar koruny v dospělosti"_s);
        pxRust = new tKreslenaPlocha(
            pgZakladni, "pxRust",
            [this](QPainter &p, const QRect &r) {
                tPlatnoOknaPainter platno(p);
                DrevinyDat::NakresliRust(w.Cha.Rust, &platno, r.left(), r.top(), r.right(), r.bottom(),
                                         DrevinyDat::SpocitejStari(w), 255, 7, 2);
            },
            [this] { VzorForm::SpustSOsetrenim([this] { UpravRust(); }); });
        pxRust->setToolTip(u"Růstová křivka"_s);
        for (QWidget *x : {static_cast<QWidget *>(pxKoruna0), static_cast<QWidget *>(pxKoruna1)}) x->setFixedSize(70, 90);
        pxRust->setMinimumSize(140, 90);
        kresby->addWidget(pxKoruna0, 0, 0);
        kresby->addWidget(pxKoruna1, 0, 1);
        kresby->addWidget(pxRust, 0, 2);
        // The age up to which the young outline applies belongs to that outline, so it stands
        // right under its box.
        auto *malyDo = new QHBoxLayout;
        malyDo->setSpacing(4);
        auto *lMalyDo = new QLabel(u"Do:"_s, pgZakladni);
        lMalyDo->setBuddy(zMalyDo);
        zMalyDo->setMaximumWidth(pxKoruna0->width() - lMalyDo->sizeHint().width() - malyDo->spacing());
        malyDo->addWidget(lMalyDo);
        malyDo->addWidget(zMalyDo);
        malyDo->addStretch();
        kresby->addLayout(malyDo, 1, 0);
        auto mesice = [this] { VzorForm::SpustSOsetrenim([this] { UpravBarvyMesicu(); }); };
        pxMesice = new tPasMesicu(pgZakladni, nullptr, mesice);
        pxList = new tPasMesicu(pgZakladni, w.Cha.kListy, mesice);
        pxKvet = new tPasMesicu(pgZakladni, w.Cha.kKvety, mesice);
        pxPlod = new tPasMesicu(pgZakladni, w.Cha.kPlody, mesice);
        pxList->setObjectName(u"pxList"_s);
        auto *barvy = new QFormLayout;
        barvy->addRow(QString(), pxMesice);
        barvy->addRow(u"Olistění:"_s, pxList);
        barvy->addRow(u"Květy:"_s, pxKvet);
        barvy->addRow(u"Plody:"_s, pxPlod);
        zKura = new QPushButton(pgZakladni);
        zKura->setObjectName(u"zKura"_s);
        zKura->setAutoDefault(false);
        connect(zKura, &QPushButton::clicked, this, [this] { UpravKuru(); });
        barvy->addRow(u"Kůra:"_s, zKura);
        kresby->addLayout(barvy, 2, 0, 1, 3);
        // The two drawings: the crown shape by its number, the new drawing as its preview.
        pxTvar = new tKreslenaPlocha(
            pgZakladni, "pxTvar",
            [this](QPainter &p, const QRect &r) {
                p.fillRect(r, Qt::white);
                tVDFtvar *t = VdfTvary().DejTvar(w.Tva.Letni3D);
                if (!t) return;
                // The shape as the plant would stand with the sizes, outline and colours the
                // controls hold now.
                const tDrevina n = ProNahled();
                tDrevinaVdfNahledDataObj nahled(t, n.Cha.Kura, n.Cha.kListy[5], n.Cha.Vyska / 100.0f,
                                                n.Cha.Sirka / 100.0f, n.Cha.Koruna);
                try {
                    nahled.ZobrazNahled(&p, r, GlPlatnoDreviny, GlPlatnoDrevinyVelikost, 0xFFFFFFFFu);
                } catch (const ExHortana &) {
                    // Without an OpenGL surface the box simply stays empty.
                }
            },
            [this] { VzorForm::SpustSOsetrenim([this] { VybratTvar(); }); });
        pxTvar->setToolTip(u"Stará kresba"_s);
        imgNovaKresba = new tKreslenaPlocha(
            pgZakladni, "imgNovaKresba",
            [this](QPainter &p, const QRect &r) {
                const tDrevina n = ProNahled();
                p.drawImage(r.topLeft(), NoveKresbyUtil::NahledDreviny(&n, r.size(), true, Barva::RGB(255, 255, 255),
                                                                       false, false, true));
            },
            [this] { VzorForm::SpustSOsetrenim([this] { VybratNovouKresbu(); }); });
        imgNovaKresba->setToolTip(u"Nová kresba"_s);
        pxTvar->setFixedSize(90, 90);
        imgNovaKresba->setFixedSize(90, 90);
        auto nabidka = [this](QWidget *kde, bool nova) {
            kde->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(kde, &QWidget::customContextMenuRequested, this, [this, kde, nova](const QPoint &bod) {
                QMenu m(this);
                m.addAction(u"&Vybrat jinou kresbu..."_s, this, [this, nova] {
                    VzorForm::SpustSOsetrenim([this, nova] { nova ? VybratNovouKresbu() : VybratTvar(); });
                });
                if (!nova)
                    m.addAction(u"Zobrazit &kresbu rostliny ve větším okně"_s, this, [this] { VelkyTvar(); })
                        ->setEnabled(VdfTvary().DejTvar(w.Tva.Letni3D) != nullptr);
                m.addAction(u"&Odstranit kresbu"_s, this, [this, nova] { OdstranitKresbu(nova); });
                m.exec(kde->mapToGlobal(bod));
            });
        };
        nabidka(pxTvar, false);
        nabidka(imgNovaKresba, true);
        kresby->addWidget(pxTvar, 3, 0, 1, 2);
        kresby->addWidget(imgNovaKresba, 3, 2);
        g->addLayout(kresby, 2, 3);
        // The tree model editor of this plant, on the record as saved: changes are saved first
        // (after a question), so the model never belongs to a record that was not written.
        b3DModel = new QPushButton(u"3D &model"_s, pgZakladni);
        b3DModel->setObjectName(u"b3DModel"_s);
        b3DModel->setToolTip(u"Upravit či vytvořit 3D model rostliny"_s);
        b3DModel->setAutoDefault(false);
        connect(b3DModel, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Model3D(); }); });
        bOdstranitModel = new QPushButton(u"Odstranit &3D model"_s, pgZakladni);
        bOdstranitModel->setObjectName(u"bOdstranitModel"_s);
        bOdstranitModel->setToolTip(u"Odstranit 3D model (je možné použít jen u vlastních 3D modelů)"_s);
        bOdstranitModel->setAutoDefault(false);
        connect(bOdstranitModel, &QPushButton::clicked, this, [this] { OdstranitModel(); });
        auto *modely = new QHBoxLayout;
        modely->addWidget(b3DModel);
        modely->addWidget(bOdstranitModel);
        modely->addStretch();
        g->addLayout(modely, 3, 0, 1, 4);
        g->setRowStretch(4, 1);
    }
    // Woody plant, habitat.
    pgStanoviste = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgStanoviste);
        auto odDo = [this](const char *a, const char *b, QLineEdit *&od, QLineEdit *&po) {
            od = PoleDatabanky::Edit(pgStanoviste, a);
            po = PoleDatabanky::Edit(pgStanoviste, b);
            auto *h = new QHBoxLayout;
            h->addWidget(new QLabel(u"od"_s, pgStanoviste));
            h->addWidget(od);
            h->addWidget(new QLabel(u"do"_s, pgStanoviste));
            h->addWidget(po);
            return h;
        };
        f->addRow(u"Nadmořská výška:"_s, odDo("nNadmOd", "nNadmDo", nNadmOd, nNadmDo));
        f->addRow(u"Prům. roční teplota:"_s, odDo("nTeplOd", "nTeplDo", nTeplOd, nTeplDo));
        nMinTepl = PoleDatabanky::Edit(pgStanoviste, "nMinTepl");
        f->addRow(u"Minimální teplota:"_s, nMinTepl);
        f->addRow(u"Prům. roční srážky:"_s, odDo("nSrazOd", "nSrazDo", nSrazOd, nSrazDo));
        const QStringList stupne = {u"- ? -"_s, u"dubový"_s, u"bukový"_s, u"smrkový"_s, u"klečový"_s};
        nVegOd = PoleDatabanky::Seznam(pgStanoviste, "nVegOd", stupne);
        nVegDo = PoleDatabanky::Seznam(pgStanoviste, "nVegDo", stupne);
        auto *veg = new QHBoxLayout;
        veg->addWidget(new QLabel(u"od"_s, pgStanoviste));
        veg->addWidget(nVegOd);
        veg->addWidget(new QLabel(u"do"_s, pgStanoviste));
        veg->addWidget(nVegDo);
        f->addRow(u"Vegetační stupeň:"_s, veg);
        Naroky.Vytvor(pgStanoviste, f);
        f->addRow(u"Půdní reakce:"_s, odDo("nPhOd", "nPhDo", nPhOd, nPhDo));
    }
    pgVlastnosti = Vlastnosti.Vytvor(Stranky, false);
    pgPouziti = Pouziti.Vytvor(Stranky);
    // Perennial, basic properties.
    pgTrvZakladni = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgTrvZakladni);
        eTrvTyp = PoleDatabanky::Seznam(pgTrvZakladni, "eTrvTyp",
                                {u"trvalka"_s, u"travina"_s, u"cibulovina/hlíznatá"_s, u"kapradina"_s,
                                 u"vodní/bahenní"_s, u"jiná"_s});
        eTrvStalezel = PoleDatabanky::Seznam(pgTrvZakladni, "eTrvStalezel",
                                     {u"?"_s, u"není stálezelené"_s, u"v zimě zelené"_s, u"stálezelené"_s});
        eTrvVyskaOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaOd");
        eTrvVyskaDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaDo");
        eTrvKsMOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMOd");
        eTrvKsMDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMDo");
        eTrvPuvod = PoleDatabanky::Edit(pgTrvZakladni, "eTrvPuvod");
        eTrvPuvod->setMaxLength(20);
        f->addRow(u"Typ rostliny:"_s, eTrvTyp);
        f->addRow(u"Olistění:"_s, eTrvStalezel);
        auto dvojice = [](QWidget *a, QWidget *b) {
            auto *h = new QHBoxLayout;
            h->addWidget(a);
            h->addWidget(new QLabel(u"do:"_s));
            h->addWidget(b);
            return h;
        };
        f->addRow(u"Výška od:"_s, dvojice(eTrvVyskaOd, eTrvVyskaDo));
        f->addRow(u"Počet ks/m2 od:"_s, dvojice(eTrvKsMOd, eTrvKsMDo));
        f->addRow(u"Původ:"_s, eTrvPuvod);
        auto *mesice = new QGroupBox(u"Kvete v měsících:"_s, pgTrvZakladni);
        auto *gm = new QGridLayout(mesice);
        const char *const nazvy[12] = {"I. - &leden",  "&II. - únor",      "III. - &březen", "IV. - &duben",
                                       "V. - &květen", "VI. - č&erven",    "VII. - červene&c", "VIII. - &srpen",
                                       "IX. - &září",  "X. - ří&jen",      "XI. - lis&topad", "XII. - p&rosinec"};
        for (int i = 0; i < 12; ++i) {
            eKvety[i] = new QCheckBox(QString::fromUtf8(nazvy[i]), mesice);
            eKvety[i]->setObjectName(u"eKvety%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
            gm->addWidget(eKvety[i], i % 6, i / 6);
        }
        f->addRow(mesice);
        // Colours: swatches edit the working record directly, as the other small editors do.
        auto swatch = [this](const QString &text, const char *jmeno, uint8_t *pole, int tag) {
            auto *b = new QPushButton(text, pgTrvZakladni);
            b->setObjectName(QString::fromLatin1(jmeno));
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, pole, tag] {
                if (!PodDialogy::VyberBarvuZaznamu(this, *pole)) return;
                if (tag >= 0) AktTrvBarva = tag;
                NaplnBarvyTrvalky();
            });
            return b;
        };
        eTrvBarvaOlisteni = swatch(u"B&arva..."_s, "eTrvBarvaOlisteni", &w.TrvCha.BarvaOlisteni, -1);
        eTrvBarvaOlisteni->setToolTip(u"Barva olistění"_s);
        f->addRow(u"Barva olistění"_s, eTrvBarvaOlisteni);
        auto *kvety = new QGroupBox(u"Barvy květů:"_s, pgTrvZakladni);
        auto *hk = new QHBoxLayout(kvety);
        for (int i = 0; i < 5; ++i) {
            const QByteArray jmeno = "eTrvBarva" + QByteArray::number(i);
            eTrvBarva[i] = swatch(u"Barva &%1"_s.arg(i + 1), jmeno.constData(), &w.TrvCha.KvetyBarvy[i], i);
            eTrvBarva[i]->setParent(kvety);
            hk->addWidget(eTrvBarva[i]);
        }
        f->addRow(kvety);
        eTrvKombinovatBarvy = new QCheckBox(u"Barvy ko&mbinovat dohromady"_s, pgTrvZakladni);
        eTrvKombinovatBarvy->setObjectName(u"eTrvKombinovatBarvy"_s);
        eTrvKombinovatBarvy->setToolTip(
            u"Pokud volbu necháte vypnutou, budete před zadáním rostliny do projektu dotázáni, jakou barvu chcete použít"_s);
        f->addRow(eTrvKombinovatBarvy);
        eTrvKvetyIntenzita = new QSlider(Qt::Horizontal, pgTrvZakladni);
        eTrvKvetyIntenzita->setObjectName(u"eTrvKvetyIntenzita"_s);
        eTrvKvetyIntenzita->setRange(-40, 60);
        auto *intenzita = new QHBoxLayout;
        intenzita->addWidget(new QLabel(u"nízká"_s, pgTrvZakladni));
        intenzita->addWidget(eTrvKvetyIntenzita, 1);
        intenzita->addWidget(new QLabel(u"vysoká"_s, pgTrvZakladni));
        f->addRow(u"Intenzita barev (použita pro 3D zobrazení):"_s, intenzita);
        pxVse = new tKreslenaPlocha(
            pgTrvZakladni, "pxVse",
            [this](QPainter &p, const QRect &r) {
                tCharaktTrvalky t = w.TrvCha;
                t.KvetyKombinovatBarvy = eTrvKombinovatBarvy->isChecked();
                t.KvetyIntenzita = int8_t(eTrvKvetyIntenzita->value());
                std::vector<uint8_t> indexy, podily;
                PodDialogy::PodilyBarevTrvalky(t, AktTrvBarva, indexy, podily);
                std::vector<TAlphaColor> barvy;
                for (uint8_t i : indexy) barvy.push_back(DrevinyDat::DejBarvuPaletyBgra(i));
                Grafika::PripravTabulkuZPodilu(barvy, podily);
                Grafika::NakresliMichaniBarev(p, r);
            },
            nullptr);
        pxVse->setFixedHeight(40);
        f->addRow(u"Náhled:"_s, pxVse);
        connect(eTrvKombinovatBarvy, &QCheckBox::toggled, pxVse, qOverload<>(&QWidget::update));
        connect(eTrvKvetyIntenzita, &QSlider::valueChanged, pxVse, qOverload<>(&QWidget::update));
    }
    pgTrvStanoviste = Okruhy.Vytvor(Stranky);
    pgTrvVzhled = new QWidget(Stranky);
    {
        auto *l = new QVBoxLayout(pgTrvVzhled);
        auto *g = new QGroupBox(u"Kresba použitá pro 3D zobrazení:"_s, pgTrvVzhled);
        auto *lg = new QVBoxLayout(g);
        lVzhled = new QLabel(g);
        lVzhled->setObjectName(u"lVzhled"_s);
        lg->addWidget(lVzhled);
        auto *nahledy = new QHBoxLayout;
        static const char16_t *const kNapovedyTrvalek[4] = {u"Olistění", u"Olistění, květní stonek, poupě",
                                                            u"Olistění, květní stonek, květ",
                                                            u"Olistění, květní stonek, plod"};
        for (int i = 0; i < 4; ++i) {
            const int tag = i + 1;
            pxTrvalka[i] = new tKreslenaPlocha(
                g, "", [this, tag](QPainter &p, const QRect &r) {
                    const QImage obr = NahledTrvalky(tag, r.size());
                    if (obr.isNull()) p.fillRect(r, palette().color(QPalette::Window));
                    else p.drawImage(r.topLeft(), obr);
                },
                [this] { VzorForm::SpustSOsetrenim([this] { VybratVzhled(); }); });
            pxTrvalka[i]->setObjectName(u"pxTrvalka%1"_s.arg(tag));
            pxTrvalka[i]->setToolTip(QString::fromUtf16(kNapovedyTrvalek[i]));
            pxTrvalka[i]->setFixedSize(110, 110);
            nahledy->addWidget(pxTrvalka[i]);
        }
        nahledy->addStretch();
        lg->addLayout(nahledy);
        bVybratVzhled = new QPushButton(u"Vybrat vlastní vzhled pro &3D"_s, g);
        bVybratVzhled->setObjectName(u"bVybratVzhled"_s);
        bOdstranitVzhled = new QPushButton(u"O&dstranit vlastní vzhled pro 3D"_s, g);
        bOdstranitVzhled->setObjectName(u"bOdstranitVzhled"_s);
        for (QPushButton *b : {bVybratVzhled, bOdstranitVzhled}) {
            b->setAutoDefault(false);
            lg->addWidget(b, 0, Qt::AlignLeft);
        }
        connect(bVybratVzhled, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { VybratVzhled(); }); });
        connect(bOdstranitVzhled, &QPushButton::clicked, this, [this] { OdstranitVzhled(); });
        l->addWidget(g);
        l->addStretch();
    }
    pgPoznamky = new QWidget(Stranky);
    {
        auto *l = new QVBoxLayout(pgPoznamky);
        auto *t = new QLabel(
            u"Zde můžete zapsat vlastní poznámky k rostlině. Tyto poznámky mohou být později tištěny spolu se seznamem rostlin."_s,
            pgPoznamky);
        t->setWordWrap(true);
        ePopis = new QPlainTextEdit(pgPoznamky);
        ePopis->setObjectName(u"ePopis"_s);
        l->addWidget(t);
        l->addWidget(ePopis, 1);
    }
    Stranky->addTab(pgZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgStanoviste, u"Stanovištní nároky"_s);
    Stranky->addTab(pgVlastnosti, u"Vlastnosti"_s);
    Stranky->addTab(pgPouziti, u"Použití"_s);
    Stranky->addTab(pgTrvZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgTrvStanoviste, u"Stanovištní okruhy"_s);
    Stranky->addTab(pgTrvVzhled, u"Vzhled ve 3D"_s);
    Stranky->addTab(pgPoznamky, u"Vlastní poznámky"_s);
    frVlastniFotka = new TfrVlastniFotkaFrame(Stranky);
    Stranky->addTab(frVlastniFotka, u"Vlastní fotografie"_s);
    LastPageDr = pgZakladni;
    LastPageTr = pgTrvZakladni;

    fHlavniLayout->addLayout(spolecne);
    fHlavniLayout->addWidget(Stranky, 1);

    auto tlacitko = [this](const QString &text, const QString &napoveda, const char *jmeno) {
        auto *b = new QPushButton(text, pDolni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(napoveda);
        b->setAutoDefault(false);
        fDolniLayout->insertWidget(fDolniLayout->count() - 1, b);
        return b;
    };
    for (QLineEdit *e : {zVyska, zSirka})
        connect(e, &QLineEdit::textEdited, this, [this] {
            pxTvar->update();
            imgNovaKresba->update();
        });
    // Leaving the height, width or age takes the value at once: the field is written in its
    // normal form and the growth curve's box shows the new ages and sizes.
    for (QLineEdit *e : {zVyska, zSirka, zVek})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { PrevezmiRozmer(e); });
    bPredchozi = tlacitko(u"&Předchozí rostlina"_s, u"Zobrazit předchozí rostlinu"_s, "bPredchozi");
    bNasledujici = tlacitko(u"&Následující rostlina"_s, u"Zobrazit následující rostlinu"_s, "bNasledujici");
    bVratit = tlacitko(u"&Vrátit změny"_s, u"Vzít zpět provedené změny"_s, "bVratit");
    connect(bPredchozi, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Potvrd(-1); }); });
    connect(bNasledujici, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Potvrd(1); }); });
    // The two steps also from the form's context menu and by Page Up and Page Down; the memo
    // keeps those keys for itself, to page through the note.
    aPredchozi = new QAction(u"&Předchozí rostlina"_s, this);
    aPredchozi->setShortcut(QKeySequence(Qt::Key_PageUp));
    aNasledujici = new QAction(u"&Následující rostlina"_s, this);
    aNasledujici->setShortcut(QKeySequence(Qt::Key_PageDown));
    for (QAction *a : {aPredchozi, aNasledujici}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    ePopis->installEventFilter(new tStrankyVPoznamce(ePopis));
    connect(aPredchozi, &QAction::triggered, bPredchozi, &QPushButton::click);
    connect(aNasledujici, &QAction::triggered, bNasledujici, &QPushButton::click);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Storno asks before unsaved changes are dropped.
    disconnect(btnStorno, &QPushButton::clicked, this, nullptr);
    connect(btnStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(bVratit, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { VratitZmeny(); }); });
    // A wrong number names its field (the caption of its row) and what the field takes: sizes
    // in metres kept in centimetres, years and counts of the record's 16-bit fields.
    UNI::PojmenujPoleFormularu(this, QString());
    for (QLineEdit *e : {zVyska, zSirka, eTrvVyskaOd, eTrvVyskaDo}) {
        UNI::NastavJednotkuPole(e, QStringLiteral("m"));
        UNI::NastavRozsah(e, 0, 327.67);
    }
    for (QLineEdit *e : {zVek, zKveteOd, zMalyDo, eTrvKsMOd, eTrvKsMDo}) UNI::NastavRozsah(e, 0, 32767);
    resize(560, 520);
}

void TDreviny1Form::Nastav(tDrevina *ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi,
                           bool aUpravujemeNovouRostlinu) {
    d = ad;
    std::memcpy(&w, ad, sizeof w);
    std::memcpy(&kopie, ad, sizeof kopie);
    PoradiVDatabance = aPoradiVDatabance;
    PolozkaZkopirovanaZPoradi = aPolozkaZkopirovanaZPoradi;
    fUpravujemeNovouRostlinu = aUpravujemeNovouRostlinu;
    PosunVDatabance = 0;
    AktTrvBarva = 0;
    fKresbaTrvalky.reset();
    fKresbaTrvalkyNactena = false;
    KopiePopis.clear();
    if (fPoznamky) {
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(w);
        if (const tVlastniUdajORostline *u = fPoznamky->GetItem(k.Skupina, k.Cislo, k.Zadal)) KopiePopis = u->Popis;
    }
    frVlastniFotka->NASTAV(uint8_t(DrevinyDat::DejSkupinu(w)), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF),
                           DrevinyDat::DejLatinskyNazev(w), DrevinyDat::DejNarodniNazev(w));
    JeDrevina = w.JeDrevina();
    setWindowTitle(UNI::TextSeZavorkou(u"Vlastnosti rostliny"_s, JeDrevina ? u"dřevina"_s : u"trvalka/tráva"_s));
    for (QWidget *p : {pgZakladni, pgStanoviste, pgVlastnosti, pgPouziti})
        Stranky->setTabVisible(Stranky->indexOf(p), JeDrevina);
    for (QWidget *p : {pgTrvZakladni, pgTrvStanoviste, pgTrvVzhled}) Stranky->setTabVisible(Stranky->indexOf(p), !JeDrevina);
    Stranky->setCurrentWidget(JeDrevina ? LastPageDr : LastPageTr);
    bPredchozi->setEnabled(!fUpravujemeNovouRostlinu);
    bNasledujici->setEnabled(!fUpravujemeNovouRostlinu);
    aPredchozi->setEnabled(!fUpravujemeNovouRostlinu);
    aNasledujici->setEnabled(!fUpravujemeNovouRostlinu);
    Napln();
    PovolPrikazy();
    ePopis->setPlainText(KopiePopis);
}

void TDreviny1Form::Napln() {
    fNastaveno = false;
    dLat->setText(DrevinyDat::DejLatinskyNazev(w));
    dCes->setText(DrevinyDat::DejNarodniNazev(w));
    dAutor->setText(DrevinyDat::DejAutora(w));
    if (JeDrevina) {
        const tCharakt &c = w.Cha;
        (c.Typ == 1 ? zList : c.Typ == 2 ? zJina : zJehlic)->setChecked(true);
        (c.Vzrust == 0 ? zStrom : c.Vzrust == 1 ? zKer : zPop)->setChecked(true);
        zStalez->setCheckState(c.Stalezel == 1 ? Qt::Unchecked : c.Stalezel == 2 ? Qt::Checked : Qt::PartiallyChecked);
        zVyska->setText(UNI::KratkyTvarCisla(c.Vyska / 100.0));
        zSirka->setText(UNI::KratkyTvarCisla(c.Sirka / 100.0));
        zVek->setText(QString::number(c.Vek));
        zSortiment[c.Sortiment == 2 ? 1 : c.Sortiment == 4 ? 2 : 0]->setChecked(true);
        zPuvod->setText(DrevinyDat::DejPuvod(w));
        zRost->setCurrentIndex(c.Puvod2 < zRost->count() ? c.Puvod2 : 0);
        zKveteOd->setText(QString::number(c.KvetyOd));
        zMalyDo->setText(QString::number(c.KorunaZlom));
        zKvety->setCurrentIndex(c.KvetyVune < zKvety->count() ? c.KvetyVune : 0);
        zAtrList->setCurrentIndex(c.aListy < 4 ? c.aListy : 0);
        zAtrKvet->setCurrentIndex(c.aKvety < 4 ? c.aKvety : 0);
        zAtrPlod->setCurrentIndex(c.aPlody < 4 ? c.aPlody : 0);
        const tNaroky &n = w.Nar;
        UNI::ZobrazCeleCislo(nNadmOd, n.NadmOd);
        UNI::ZobrazCeleCislo(nNadmDo, n.NadmDo);
        UNI::ZobrazDesetinneCislo(nTeplOd, n.RocniTOd / 100.0);
        UNI::ZobrazDesetinneCislo(nTeplDo, n.RocniTDo / 100.0);
        UNI::ZobrazDesetinneCislo(nMinTepl, n.MinT / 100.0);
        UNI::ZobrazCeleCislo(nSrazOd, n.RocniSOd);
        UNI::ZobrazCeleCislo(nSrazDo, n.RocniSDo);
        nVegOd->setCurrentIndex(n.VegStOd < nVegOd->count() ? n.VegStOd : 0);
        nVegDo->setCurrentIndex(n.VegStDo < nVegDo->count() ? n.VegStDo : 0);
        UNI::ZobrazDesetinneCislo(nPhOd, n.PhOd / 100.0);
        UNI::ZobrazDesetinneCislo(nPhDo, n.PhDo / 100.0);
        Naroky.Napln(n);
        Vlastnosti.Napln(w.Vla);
        Pouziti.Napln(w.Pou);
        Prekresli();
    } else {
        const tCharaktTrvalky &t = w.TrvCha;
        eTrvTyp->setCurrentIndex(t.Typ < 6 ? t.Typ : 0);
        eTrvStalezel->setCurrentIndex(t.Stalezel < 4 ? t.Stalezel : 0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaOd, t.VyskaOd / 100.0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaDo, t.VyskaDo / 100.0);
        UNI::ZobrazCeleCislo(eTrvKsMOd, t.KsMOd);
        UNI::ZobrazCeleCislo(eTrvKsMDo, t.KsMDo);
        eTrvPuvod->setText(DrevinyDat::DejPuvod(w));
        for (int i = 0; i < 12; ++i) eKvety[i]->setChecked(t.KvetyMesice[i] != 0);
        Okruhy.Napln(w.TrvStan);
        eTrvKombinovatBarvy->setChecked(t.KvetyKombinovatBarvy != 0);
        eTrvKvetyIntenzita->setValue(t.KvetyIntenzita);
        NaplnBarvyTrvalky();
    }
    fNastaveno = true;
}

void TDreviny1Form::NactiDo(tDrevina &r, bool ukladani) {
    if (!fNastaveno) return;
    // Everything is read into a copy first, so a wrong number leaves r as it was.
    tDrevina n;
    std::memcpy(&n, &r, sizeof n);
    // A name is rewritten only when it changed, so that an untouched record stays the same
    // byte for byte (what follows a name in its field is kept).
    auto nazev = [&n](const QString &text, QString (*dej)(const tDrevina &), void (*nastav)(tDrevina &, const QString &)) {
        if (text != dej(n)) nastav(n, text);
    };
    nazev(dLat->text(), DrevinyDat::DejLatinskyNazev, DrevinyDat::NastavLatinskyNazev);
    nazev(dCes->text(), DrevinyDat::DejNarodniNazev, DrevinyDat::NastavNarodniNazev);
    nazev(dAutor->text(), DrevinyDat::DejAutora, DrevinyDat::NastavAutora);
    if (JeDrevina) {
        tCharakt &c = n.Cha;
        // A stored value that shows as a choice stays as it is while that choice is kept, so
        // that an untouched record counts as unchanged; the record saved is what the form shows.
        auto volba = [ukladani](uint8_t &pole, int zobrazeno, int zvoleno, uint8_t hodnota) {
            if (ukladani || zobrazeno != zvoleno) pole = hodnota;
        };
        const int typ = zList->isChecked() ? 1 : zJina->isChecked() ? 2 : 0;
        volba(c.Typ, c.Typ == 1 ? 1 : c.Typ == 2 ? 2 : 0, typ, uint8_t(typ));
        const int vzrust = zStrom->isChecked() ? 0 : zKer->isChecked() ? 1 : 2;
        volba(c.Vzrust, c.Vzrust == 0 ? 0 : c.Vzrust == 1 ? 1 : 2, vzrust, uint8_t(vzrust));
        const Qt::CheckState s = zStalez->checkState();
        const int stalez = s == Qt::Unchecked ? 1 : s == Qt::Checked ? 2 : 0;
        volba(c.Stalezel, c.Stalezel == 1 || c.Stalezel == 2 ? c.Stalezel : 0, stalez, uint8_t(stalez));
        c.Vyska = CentimetryZEditu(zVyska, true);
        c.Sirka = CentimetryZEditu(zSirka, true);
        c.Vek = CeleZEditu(zVek, true);
        const int sortiment = zSortiment[1]->isChecked() ? 1 : zSortiment[2]->isChecked() ? 2 : 0;
        volba(c.Sortiment, c.Sortiment == 2 ? 1 : c.Sortiment == 4 ? 2 : 0, sortiment, uint8_t(1 << sortiment));
        nazev(zPuvod->text(), DrevinyDat::DejPuvod, DrevinyDat::NastavPuvod);
        volba(c.Puvod2, c.Puvod2 < zRost->count() ? c.Puvod2 : 0, zRost->currentIndex(), uint8_t(zRost->currentIndex()));
        c.KvetyOd = CeleZEditu(zKveteOd, true);
        c.KorunaZlom = CeleZEditu(zMalyDo, true);
        volba(c.KvetyVune, c.KvetyVune < 4 ? c.KvetyVune : 0, zKvety->currentIndex(), uint8_t(zKvety->currentIndex()));
        volba(c.aListy, c.aListy < 4 ? c.aListy : 0, zAtrList->currentIndex(), uint8_t(zAtrList->currentIndex()));
        volba(c.aKvety, c.aKvety < 4 ? c.aKvety : 0, zAtrKvet->currentIndex(), uint8_t(zAtrKvet->currentIndex()));
        volba(c.aPlody, c.aPlody < 4 ? c.aPlody : 0, zAtrPlod->currentIndex(), uint8_t(zAtrPlod->currentIndex()));
        // The habitat numbers read empty edits as 0; temperatures and pH are kept in hundredths.
        tNaroky &na = n.Nar;
        na.NadmOd = StrankyDatabanky::CeleDoInt16(nNadmOd, false);
        na.NadmDo = StrankyDatabanky::CeleDoInt16(nNadmDo, false);
        na.RocniTOd = StrankyDatabanky::DesetinneDoInt16(nTeplOd, 100, false);
        na.RocniTDo = StrankyDatabanky::DesetinneDoInt16(nTeplDo, 100, false);
        na.MinT = StrankyDatabanky::DesetinneDoInt16(nMinTepl, 100, false);
        na.RocniSOd = StrankyDatabanky::CeleDoInt16(nSrazOd, false);
        na.RocniSDo = StrankyDatabanky::CeleDoInt16(nSrazDo, false);
        volba(na.VegStOd, na.VegStOd < nVegOd->count() ? na.VegStOd : 0, nVegOd->currentIndex(), uint8_t(nVegOd->currentIndex()));
        volba(na.VegStDo, na.VegStDo < nVegDo->count() ? na.VegStDo : 0, nVegDo->currentIndex(), uint8_t(nVegDo->currentIndex()));
        na.PhOd = StrankyDatabanky::DesetinneDoInt16(nPhOd, 100, false);
        na.PhDo = StrankyDatabanky::DesetinneDoInt16(nPhDo, 100, false);
        Naroky.Nacti(na);
        Vlastnosti.Nacti(n.Vla);
        Pouziti.Nacti(n.Pou);
    } else {
        tCharaktTrvalky &t = n.TrvCha;
        t.Typ = uint8_t(eTrvTyp->currentIndex());
        t.Stalezel = uint8_t(eTrvStalezel->currentIndex());
        t.VyskaOd = CentimetryZEditu(eTrvVyskaOd, false);
        t.VyskaDo = CentimetryZEditu(eTrvVyskaDo, false);
        t.KsMOd = CeleZEditu(eTrvKsMOd, false);
        t.KsMDo = CeleZEditu(eTrvKsMDo, false);
        // Empty counts stay empty edits; the heights keep their normal form.
        UNI::ZobrazDesetinneCislo(eTrvVyskaOd, t.VyskaOd / 100.0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaDo, t.VyskaDo / 100.0);
        nazev(eTrvPuvod->text().trimmed(), DrevinyDat::DejPuvod, DrevinyDat::NastavPuvod);
        for (int i = 0; i < 12; ++i) t.KvetyMesice[i] = eKvety[i]->isChecked();
        Okruhy.Nacti(n.TrvStan);
        if (ukladani || eTrvKombinovatBarvy->isChecked() != (t.KvetyKombinovatBarvy != 0))
            t.KvetyKombinovatBarvy = eTrvKombinovatBarvy->isChecked();
        if (ukladani || eTrvKvetyIntenzita->value() != std::clamp<int>(t.KvetyIntenzita, -40, 60))
            t.KvetyIntenzita = int8_t(eTrvKvetyIntenzita->value());
    }
    std::memcpy(&r, &n, sizeof r);
}

QString TDreviny1Form::TextPoznamky() const {
    // Trailing empty lines are dropped; the first line always stays.
    QStringList radky = ePopis->toPlainText().split(u'\n');
    while (radky.size() > 1 && radky.back().trimmed().isEmpty()) radky.removeLast();
    return radky.join(u'\n');
}

bool TDreviny1Form::Zmeneno() {
    if (!d || !fNastaveno) return false;
    tDrevina r;
    std::memcpy(&r, &w, sizeof r);
    NactiDo(r);
    return std::memcmp(&r, d, sizeof r) != 0;
}

void TDreviny1Form::Uloz(const tDrevina &r, const QString &popis) {
    if (!fDb) throw ExHortana(u"Databanka rostlin není otevřena."_s);
    // The databank writes the file first and takes the record only when that succeeded; the
    // caller's record follows the databank, never ahead of it.
    fDb->WStrom(PoradiVDatabance, r);
    if (const tDrevina *ulozeny = fDb->RStrom_P(PoradiVDatabance)) std::memcpy(d, ulozeny, sizeof *d);
    else std::memcpy(d, &r, sizeof *d);
    if (fPoznamky) {
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(r);
        if (!popis.trimmed().isEmpty()) {
            auto u = std::make_unique<tVlastniUdajORostline>(k);
            u->Popis = popis;
            fPoznamky->WriteItem(std::move(u));
        } else {
            fPoznamky->DeleteItem(k.Skupina, k.Cislo, k.Zadal);
        }
        // The record is written by now; a notes file that cannot be written keeps the note in
        // memory, and the program tries again when it ends.
        try {
            fPoznamky->UlozZmeny();
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(
                u"%1\nPoznámka zůstává zapsána v programu a uloží se znovu při jeho ukončení."_s.arg(e.Zprava()));
        }
    }
    // A copy gets its own copy of the source's tree model, so that editing one never changes
    // the other. The record is saved by now: a model that cannot be copied is reported and
    // the copy simply has none.
    const int zdroj = PolozkaZkopirovanaZPoradi;
    PolozkaZkopirovanaZPoradi = -1;
    if (zdroj >= 0 && r.JeDrevina()) {
        if (const tDrevina *z = fDb->RStrom_P(zdroj)) {
            try {
                KopirujModel(*z, r);
            } catch (const ExHortana &e) {
                if (!dynamic_cast<const ExAbort *>(&e)) UNI::ZobrazUpozorneni(e.Zprava());
            }
        }
    }
    PovolPrikazy();
}

void TDreviny1Form::Model3D() {
    if (!d || !JeDrevina) return;
    if (Zmeneno()) {
        if (UNI::DotazAnoNeStorno(
                u"Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?"_s) != 1)
            return;
        tDrevina r;
        std::memcpy(&r, &w, sizeof r);
        NactiDo(r, true);
        const QString popis = TextPoznamky();
        Uloz(r, popis);
        // The form stays open on the saved record (with the databank's change stamp): closing
        // it now asks nothing and writes nothing more.
        std::memcpy(&w, d, sizeof w);
        KopiePopis = popis;
    }
    TModelStromuForm::UkazProRostlinu(this, *d);
    PovolPrikazy();
}

QString TDreviny1Form::SouborModelu(const tDrevina &r) {
    return ModelyStromu::SlozkaUzivatelskychModelu() + tModelStromuDefinice::NazevSouboruSModelem(r);
}

void TDreviny1Form::KopirujModel(const tDrevina &zdroj, const tDrevina &cil) {
    tModelyStromuDefiniceCachePolozka p(uint16_t(zdroj.Zadal & 0x7FFF), uint16_t(zdroj.Cislo & 0x7FFF), nullptr);
    if (!p.NactiZeSouboru(true, ModelyStromu::SlozkyDefinic()) || !p.Definice()) return;
    if (!QDir().mkpath(ModelyStromu::SlozkaUzivatelskychModelu()))
        throw ExHortana(u"Nelze vytvořit složku %1."_s.arg(ModelyStromu::SlozkaUzivatelskychModelu()));
    p.Definice()->UlozDoSouboru(SouborModelu(cil));
}

void TDreviny1Form::OdstranitModel() {
    if (!d || !JeDrevina) return;
    const QString s = SouborModelu(*d);
    if (!QFileInfo::exists(s)) return;
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete odstranit vlastní 3D model?"_s) != 1) return;
    if (!QFile::remove(s)) UNI::ZobrazUpozorneni(u"Soubor %1 nelze odstranit."_s.arg(s));
    PovolPrikazy();
}

void TDreviny1Form::Potvrd(int posun) {
    if (!d) return;
    // The working record carries what the controls do not show.
    tDrevina r;
    std::memcpy(&r, &w, sizeof r);
    NactiDo(r);
    PosunVDatabance = posun;
    const QString popis = TextPoznamky();
    if (std::memcmp(&r, d, sizeof r) == 0 && popis == KopiePopis) {
        fNastaveno = false;
        done(ModalniVysledek::mrCancel);
        return;
    }
    // Saved, the record holds every choice as shown: a code no choice stands for becomes the
    // one it showed as.
    std::memcpy(&r, &w, sizeof r);
    NactiDo(r, true);
    Uloz(r, popis);
    fNastaveno = false;
    done(ModalniVysledek::mrOk);
}

void TDreviny1Form::OKClick() { Potvrd(0); }

void TDreviny1Form::reject() {
    bool zmeneno = false;
    // A wrong number while closing counts as a change: the question keeps the user's text.
    try {
        zmeneno = Zmeneno();
    } catch (const ExHortana &) {
        zmeneno = true;
    }
    if (zmeneno && UNI::DotazAnoNeStorno(u"Opravdu chcete zrušit provedené změny?"_s) != 1) return;
    PosunVDatabance = 0;
    fNastaveno = false;
    TVzorBezPaneluOkForm::reject();
}

TDreviny1Form::~TDreviny1Form() = default;

void TDreviny1Form::done(int r) {
    if (QWidget *s = Stranky->currentWidget()) (JeDrevina ? LastPageDr : LastPageTr) = s;
    TVzorBezPaneluOkForm::done(r);
    GlPlatnoDreviny.reset();
    GlPlatnoTrvalky.reset();
    GlPlatnoDrevinyVelikost = GlPlatnoTrvalkyVelikost = QSize();
    fKresbaTrvalky.reset();
    fKresbaTrvalkyNactena = false;
}

QImage TDreviny1Form::NahledTrvalky(int tag, const QSize &velikost) {
    if (JeDrevina || tag < 1 || tag > 4 || velikost.isEmpty()) return {};
    const uint32_t id = DrevinyDat::IdKresbyTrvalek(w);
    if (!fKresbaTrvalkyNactena || fKresbaTrvalkyId != id) {
        fKresbaTrvalky = id ? Vdf2Cache().DejKresbuPrimo(id) : nullptr;
        fKresbaTrvalkyId = id;
        fKresbaTrvalkyNactena = true;
    }
    const tVdf2Kresba *k = fKresbaTrvalky.get();
    if (!k) return {};
    const QRect obdelnik(QPoint(0, 0), velikost);
    try {
        if (!GlPlatnoTrvalky || GlPlatnoTrvalkyVelikost != velikost) {
            tPresypaciHodiny hodiny;
            GlPlatnoTrvalky.reset();
            GlPlatnoTrvalky = std::make_unique<tGlCanvas>(obdelnik, 0);
            GlPlatnoTrvalkyVelikost = velikost;
        }
    } catch (const ExHortana &) {
        return {};
    }
    const TColor pozadi = Barva::Paleta[194];
    const uint8_t listy = w.TrvCha.BarvaOlisteni, kvety = w.TrvCha.KvetyBarvy[0];
    const int sirka = velikost.width(), vyska = velikost.height();
    auto kresli = [&](void *) {
        glViewport(0, 0, sirka, vyska);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -0.5, 1.5, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glClearColor(Barva::Cervena(pozadi) / 255.0f, Barva::Zelena(pozadi) / 255.0f, Barva::Modra(pozadi) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        k->GlVykresli(tSvgSlozeneCasti(tag), listy, kvety, true);
    };
    QImage obr(velikost, QImage::Format_RGB32);
    obr.fill(QColor(Barva::Cervena(pozadi), Barva::Zelena(pozadi), Barva::Modra(pozadi)));
    {
        QPainter p(&obr);
        GlPlatnoTrvalky->Vykresli(&p, 0, 0, 1.0, obdelnik, {}, kresli, nullptr);
    }
    return obr;
}

void TDreviny1Form::Prekresli() {
    PodDialogy::UkazBarvu(zKura, w.Cha.Kura);
    for (QWidget *x : std::initializer_list<QWidget *>{pxKoruna0, pxKoruna1, pxRust, pxList, pxKvet, pxPlod, pxTvar, imgNovaKresba})
        x->update();
}

void TDreviny1Form::NaplnBarvyTrvalky() {
    PodDialogy::UkazBarvuZaznamu(eTrvBarvaOlisteni, w.TrvCha.BarvaOlisteni);
    for (int i = 0; i < 5; ++i) PodDialogy::UkazBarvuZaznamu(eTrvBarva[i], w.TrvCha.KvetyBarvy[i]);
    pxVse->update();
    for (tKreslenaPlocha *x : pxTrvalka) x->update();
}

void TDreviny1Form::PovolPrikazy() {
    const uint32_t id = JeDrevina ? 0 : w.TrvKresba.IdKresby;
    lVzhled->setText(id ? u"Vlastní vzhled %1"_s.arg(QString::number(id, 16).rightJustified(8, QLatin1Char('0')).toUpper()) : u"Bez vlastního vzhledu"_s);
    bVybratVzhled->setEnabled(!JeDrevina);
    bOdstranitVzhled->setEnabled(id != 0);
    bOdstranitModel->setEnabled(d && JeDrevina && QFileInfo::exists(SouborModelu(*d)));
    for (tKreslenaPlocha *x : pxTrvalka) x->update();
}

void TDreviny1Form::VybratVzhled() {
    if (JeDrevina) return;
    TVzhledKvetinyForm f(this);
    f.Nastav(w.TrvCha.BarvaOlisteni, w.TrvCha.KvetyBarvy[0], w.TrvKresba.IdKresby);
    if (f.exec() != QDialog::Accepted) return;
    w.TrvKresba.IdKresby = f.VybralKresbu;
    PovolPrikazy();
}

void TDreviny1Form::OdstranitVzhled() {
    if (JeDrevina || w.TrvKresba.IdKresby == 0) return;
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete odstranit přiřazený vzhled pro 3D?"_s) != 1) return;
    w.TrvKresba.IdKresby = 0;
    PovolPrikazy();
}

tDrevina TDreviny1Form::ProNahled() {
    tDrevina r;
    std::memcpy(&r, &w, sizeof r);
    if (!fNastaveno || !JeDrevina) return r;
    // The sizes as typed so far, read quietly: a preview never rewrites an edit, moves the
    // focus or reports a half-typed number; those keep the working record's size.
    auto cm = [](const QLineEdit *e, int16_t &pole) {
        try {
            const double v = std::round(UNI::DesetinneCisloZTextu(e->text()) * 100);
            if (v >= 0 && v <= 32767) pole = int16_t(v);
        } catch (const ExHortana &) {
        }
    };
    cm(zVyska, r.Cha.Vyska);
    cm(zSirka, r.Cha.Sirka);
    return r;
}

void TDreviny1Form::VybratTvar() {
    const tDrevina r = ProNahled();
    TVzhledForm f(this);
    f.Nastav(w.Tva.Letni3D, r.Cha.Koruna, r.Cha.Sirka / 100.0f, r.Cha.Vyska / 100.0f, r.Cha.kListy[5], r.Cha.Kura);
    if (f.exec() != QDialog::Accepted) return;
    w.Tva.Letni3D = uint8_t(f.vyb_id);
    Prekresli();
}

void TDreviny1Form::VelkyTvar() {
    tVDFtvar *t = VdfTvary().DejTvar(w.Tva.Letni3D);
    if (!t) return;
    const tDrevina r = ProNahled();
    TVzhledVelkyForm::UkazVelkyNahled(t, r.Cha.Koruna, r.Cha.Sirka / 100.0f, r.Cha.Vyska / 100.0f, r.Cha.kListy[5],
                                      r.Cha.Kura, this);
}

void TDreviny1Form::VybratNovouKresbu() {
    const tDrevina r = ProNahled();
    TNoveKresbyVyberForm f(this);
    f.Nastav(w.Tva.NovyLetni3D, -1, &r);
    if (f.exec() != QDialog::Accepted) return;
    w.Tva.NovyLetni3D = uint8_t(f.vyb_id);
    Prekresli();
}

void TDreviny1Form::OdstranitKresbu(bool nova) {
    (nova ? w.Tva.NovyLetni3D : w.Tva.Letni3D) = 0;
    Prekresli();
}

void TDreviny1Form::PrevezmiRozmery() {
    if (!fNastaveno || !JeDrevina) return;
    const int16_t vek = CeleZEditu(zVek, true);
    const int16_t vyska = CentimetryZEditu(zVyska, true);
    const int16_t sirka = CentimetryZEditu(zSirka, true);
    w.Cha.Vek = vek;
    w.Cha.Vyska = vyska;
    w.Cha.Sirka = sirka;
    pxRust->update();
}

void TDreviny1Form::PrevezmiRozmer(QLineEdit *e) {
    if (!fNastaveno || !JeDrevina || fPrebiraRozmer) return;
    // A number that cannot be read is left for OK, which names it and brings its page
    // forward: leaving the field keeps the user where the user went.
    fPrebiraRozmer = true;
    const int stranka = Stranky->currentIndex();
    QWidget *fokus = QApplication::focusWidget();
    try {
        if (e == zVek)
            w.Cha.Vek = CeleZEditu(zVek, true);
        else if (e == zVyska)
            w.Cha.Vyska = CentimetryZEditu(zVyska, true);
        else if (e == zSirka)
            w.Cha.Sirka = CentimetryZEditu(zSirka, true);
    } catch (const ExHortana &) {
        Stranky->setCurrentIndex(stranka);
        if (fokus && fokus != QApplication::focusWidget()) fokus->setFocus();
    }
    fPrebiraRozmer = false;
    pxRust->update();
    pxTvar->update();
}

void TDreviny1Form::UpravKorunu(bool dospela) {
    PrevezmiRozmery();
    tTvar &t = dospela ? w.Cha.Koruna : w.Cha.Koruna0;
    if (TDrevinyTvarForm::Uprav(this, t, dospela ? w.Cha.Koruna0 : w.Cha.Koruna, w.Cha.Vyska, w.Cha.Sirka)) Prekresli();
}

void TDreviny1Form::UpravRust() {
    PrevezmiRozmery();
    TDrevinyRustForm f(this);
    f.NASTAV(&w.Cha.Rust, w.Cha.Vyska, w.Cha.Sirka, w.Cha.Vek, DrevinyDat::SpocitejStari(w));
    if (f.exec() == ModalniVysledek::mrOk) Prekresli();
}

void TDreviny1Form::UpravBarvyMesicu() {
    TDrevinyFrm2Form f(this);
    f.Nastav(&w);
    if (f.exec() == ModalniVysledek::mrOk) Prekresli();
}

void TDreviny1Form::UpravKuru() {
    TVyberBarvyForm v(this);
    uint8_t b = w.Cha.Kura;
    if (v.VyberBarvu(b, false) != 1) return;
    w.Cha.Kura = b;
    Prekresli();
}

void TDreviny1Form::VratitZmeny() {
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete vrátit všechny původní hodnoty?"_s) != 1) return;
    std::memcpy(&w, &kopie, sizeof w);
    Napln();
    PovolPrikazy();
}

// --- the kind of a new record ------------------------------------------------------------------

TDrevinyVyberTypuPolozkyForm::TDrevinyVyberTypuPolozkyForm(QWidget *parent) : TVzorBezPaneluForm(parent) {
    setObjectName(u"DrevinyVyberTypuPolozkyForm"_s);
    setWindowTitle(u"Přidání položky do databanky rostlin"_s);
    lText = new QLabel(
        u"Prosím zvolte, jakou položku chcete do databanky přidat. Ve většině případů je výhodné nejprve v databance "
        "označit co nejpodobnější položku a poté zde nechat vytvořit její kopii; u kopie pak stačí přepsat název a "
        "změnit vlastnosti, ve kterých se liší."_s,
        pHlavni);
    lText->setWordWrap(true);
    lText->setObjectName(u"lText"_s);
    fHlavniLayout->addWidget(lText);
    auto tlacitko = [this](const QString &text, const char *jmeno, int vysledek) {
        auto *b = new QPushButton(text, pHlavni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        b->setMinimumHeight(2 * b->fontMetrics().height() + 12);
        fHlavniLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, vysledek] { Zvol(vysledek); });
        return b;
    };
    aKopie = tlacitko(kKopieText, "aKopie", 0);
    aNovaDrevina = tlacitko(u"Novou &dřevinu - vše zadat ručně"_s, "aNovaDrevina", 1);
    aNovaTrvalka = tlacitko(u"Novou &trvalku - vše zadat ručně"_s, "aNovaTrvalka", 2);
    setMinimumWidth(420);
}

void TDrevinyVyberTypuPolozkyForm::Nastav(const QString &aPuvodniPolozka) {
    PuvodniPolozka = aPuvodniPolozka;
    Vysledek = -1;
}

void TDrevinyVyberTypuPolozkyForm::showEvent(QShowEvent *e) {
    // The copy button names its source on a second line, and only a source makes it usable.
    const bool kopie = !PuvodniPolozka.isEmpty();
    // A "&" of the plant's name is shown as itself, not taken for the button's letter.
    aKopie->setText(kopie ? kKopieText + u" \n("_s + QString(PuvodniPolozka).replace(u'&', u"&&"_s) + u')' : kKopieText);
    aKopie->setEnabled(kopie);
    TVzorBezPaneluForm::showEvent(e);
    if (kopie) aKopie->setFocus();
    else aNovaDrevina->setFocus();
}

void TDrevinyVyberTypuPolozkyForm::Zvol(int vysledek) {
    Vysledek = vysledek;
    done(ModalniVysledek::mrOk);
}

int TDrevinyVyberTypuPolozkyForm::Vyber(const QString &aPuvodniPolozka) {
    Nastav(aPuvodniPolozka);
    if (exec() != ModalniVysledek::mrOk) return -1;
    return Vysledek;
}
