/*
 * Fills the property dialogs of row and group plantings from the selected elements and writes the
 * edited values back on OK. Both kinds run through two shared templates, NastavVysadby for loading
 * and ZapisVysadby for storing, and hand them lambdas for the fields only their kind has. Loading
 * folds the selection into a pair A and B; a field in which they differ is shown as empty or
 * mixed, and OK leaves such a field alone in each element. Spacing and plant count convert into
 * each other as either is typed, with fPrevadim stopping the echo. PridejSpon has to run in the
 * constructor of a kind, because loading and storing use the controls it creates.
 */
#include "dialogs/features/ui/VysadbyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/TvarCisla.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "elements/landscape/Vysadby.h"
#include "project/KodyPrvku.h"
#include "project/Prvky.h"

namespace {

// Rows and groups share these fields: over several selected elements, B keeps the first value
// that differs from A's, so that A == B means one value for all.
template <typename T>
void SlucSpolecnaPole(const T &A, T &B, const T &p) {
    // A stays as the first element throughout and only B is overwritten. With spacings 50, 70 and
    // 50 cm, B becomes 70 and stays so, although the last element equals A again. A new shared
    // field needs its line here, otherwise a mixed selection would show the first element's value
    // as common and OK would write it to the others.
    if (p.NadTerenem != A.NadTerenem) B.NadTerenem = p.NadTerenem;
    if (p.JednoduchyObrys != A.JednoduchyObrys) B.JednoduchyObrys = p.JednoduchyObrys;
    if (p.JednotliveRostliny != A.JednotliveRostliny) B.JednotliveRostliny = p.JednotliveRostliny;
    if (p.Spon != A.Spon) B.Spon = p.Spon;
    if (p.Kreslit != A.Kreslit) B.Kreslit = p.Kreslit;
    B.r.Kombinuj(A.r, p.r);
    B.Srafovani.Kombinuj(A.Srafovani, p.Srafovani);
}

// Builds the editable count list. The entries are only suggestions, as any other number can be
// typed.
QComboBox *PocetNaJednotku(QWidget *rodic, const QStringList &polozky, const QString &hint) {
    auto *c = new QComboBox(rodic);
    c->setObjectName(QStringLiteral("eSpon2"));
    c->setEditable(true);
    c->addItems(polozky);
    // Adding entries to an empty combo box selects the first one; -1 undoes that, so no count
    // appears before a spacing has given one.
    c->setCurrentIndex(-1);
    c->setToolTip(hint);
    c->setStyleSheet(QStringLiteral("QComboBox { background-color: #ffff99; }"));
    // Wide enough for any count the spacing gives ("0,333", "14,3", "1111") whatever the list's
    // own short entries are.
    c->setMinimumContentsLength(6);
    // With this policy the width comes from the minimum length set above and not from the longest
    // entry.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Three significant digits, never in the exponent form a large count would take ("1111", not
// "1,11e+03").
QString TriPlatneCislice(double x) {
    // Zero, NaN and infinity have no usable decimal exponent, so they skip the logarithm below.
    // The negated comparison is what catches NaN.
    if (!(std::fabs(x) > 0) || !std::isfinite(x)) return UNI::KratkyTvarCisla(x);
    // The exponent of the leading digit decides the number of decimals: 0.3333 has -1 and gets
    // three, 14.2857 has 1 and gets one, 1111 has 3 and gets none because max stops at zero.
    const int rad = int(std::floor(std::log10(std::fabs(x))));
    return UNI::KratkyTvarCisla(x, std::max(0, 2 - rad));
}

// The spacing in metres, stored in centimetres; a typed spacing must leave a positive one.
int16_t NactiSpon(QLineEdit *e) {
    // The limits are the range of int16_t in centimetres, -32768 to 32767, so the cast on the next
    // line cannot overflow.
    const double m = UNI::NactiDesetinneCisloVRozsahu(e, true, -327.68, 327.67);
    const int16_t cm = int16_t(std::nearbyint(m * 100));
    // The test is on the rounded centimetres, so 0.004 m becomes 0 and is refused although it was
    // typed as positive. An empty field passes, since ZapisVysadby then leaves the spacing of each
    // element unchanged.
    if (!UNI::OrizniText(e->text()).isEmpty() && cm <= 0) {
        // The focus has to move before the throw, which leaves the function.
        Prom::ZkusNastavitFokus(e);
        throw ExChybnaHodnota(
            UNI::FormatCisla(QStringLiteral("Spon je špatně zadaný (%.2n m). Zadejte spon větší než 0."), {m}));
    }
    return cm;
}

// The count lists are written with a decimal comma; either separator is read.
bool CtiCislo(const QString &text, double &h) {
    // Tries the text as it stands first and, if that throws, once more with the comma turned into
    // a point. A false result is normal while the user is still typing; the callers then leave the
    // other control as it is.
    try {
        h = UNI::TextNaDouble(text.trimmed());
        return std::isfinite(h);
    } catch (const std::exception &) {
    }
    try {
        h = UNI::TextSTeckouNaDouble(QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')));
        return std::isfinite(h);
    } catch (const std::exception &) {
        return false;
    }
}

// Runs the element's own check against the project. Without a project there is nothing to check
// against, and the two flags the check fills are not used here.
template <typename T> void ZkontrolujPrvek(T *p, tProjekt *projekt) {
    if (!projekt) return;
    bool pred = false, ted = false;
    p->Zkontroluj(projekt, nullptr, pred, ted);
}

// Every planting shows the own-outline and per-plant controls;
// the label placement options of a single tree do not apply.
void PripravVysadbu(TRostlinaForm &f) {
    f.eJednoduchyObrys->show();
    f.frJednotliveRostliny->show();
    f.lJednotliveRostliny->show();
    f.eNeuvadetMnozstvi->show();
    f.eKotaPresKmen->setEnabled(false);
    f.eKotaPresKmen->hide();
    f.eKotaVzdyDovnitr->setEnabled(false);
    f.eKotaVzdyDovnitr->hide();
}

} // namespace

// --- what both plantings share ---------------------------------------------------------------

TVysadbaForm::TVysadbaForm(const QString &titulek, int napoveda, int napovedaObecne, QWidget *parent)
    : TRostlinaForm(parent) {
    setWindowTitle(titulek);
    setProperty("HelpContext", napoveda);
    pObecne->setProperty("HelpContext", napovedaObecne);
    PripravVysadbu(*this);
}

// Called once from the constructor of each kind, with the conversion that suits it. Until then
// eSpon and eSpon2 are null.
void TVysadbaForm::PridejSpon(const QString &napovedaSponu, const QString &jednotka, const QStringList &pocty,
                              const QString &napovedaPoctu, tPrevodSponu prevod) {
    // The conversion is stored before the signals are connected, because both handlers call it
    // without testing whether it is set.
    fPrevod = std::move(prevod);
    eSpon = new QLineEdit(pObecne);
    eSpon->setObjectName(QStringLiteral("eSpon"));
    if (!napovedaSponu.isEmpty()) eSpon->setToolTip(napovedaSponu);
    eSpon2 = PocetNaJednotku(pObecne, pocty, napovedaPoctu);
    auto *spon = new QHBoxLayout();
    spon->addWidget(eSpon);
    spon->addWidget(new QLabel(jednotka, pObecne));
    spon->addWidget(eSpon2);
    // A row of fields has no buddy of its own: the label leads to the spacing field.
    auto *lSpon = new QLabel(QStringLiteral("S&pon:"), pObecne);
    lSpon->setBuddy(eSpon);
    fObecne->addRow(lSpon, spon);
    // These signals also fire when the text is set by code, not just on typing, which is why both
    // handlers need the fPrevadim guard.
    connect(eSpon, &QLineEdit::textChanged, this, [this] { ZmenaSponu(); });
    connect(eSpon2, &QComboBox::editTextChanged, this, [this] { ZmenaPoctu(); });
}

// Spacing to count. An unreadable text, or a spacing for which the conversion gives nothing,
// leaves the count as it was.
void TVysadbaForm::ZmenaSponu() {
    double s = 0;
    if (fPrevadim || !CtiCislo(eSpon->text(), s)) return;
    const std::optional<double> n = fPrevod.PocetZeSponu(s);
    if (!n) return;
    // Without the flag, setting the count would call ZmenaPoctu and replace what the user is
    // typing by a rounded value: in a row, 0.7 m gives 1.43 plants per metre, and 1.43 converted
    // back would put 0.699 in the spacing field.
    fPrevadim = true;
    eSpon2->setEditText(TriPlatneCislice(*n));
    fPrevadim = false;
}

// The reverse direction, under the same guard. In a row, 3 plants per metre put 0.333 into the
// spacing field, which OK later stores as 33 cm.
void TVysadbaForm::ZmenaPoctu() {
    double n = 0;
    if (fPrevadim || !CtiCislo(eSpon2->currentText(), n)) return;
    const std::optional<double> s = fPrevod.SponZPoctu(n);
    if (!s) return;
    fPrevadim = true;
    eSpon->setText(TriPlatneCislice(*s));
    fPrevadim = false;
}

template <class T, class SlucVlastni, class NastavVlastni>
void TVysadbaForm::NastavVysadby(tVyber *av, SlucVlastni slucVlastni, NastavVlastni nastavVlastni,
                                 const QList<QCheckBox *> &sede) {
    // Both flags are raised before any control is touched: fPrevadim keeps the spacing and count
    // handlers quiet while the fields are set one by one.
    Nastavuji = true;
    fPrevadim = true;
    try {
        T A(nullptr), B(nullptr);
        // A and B both start as the first selected element, so a selection of one always compares
        // equal. The selection must not be empty.
        A.Assign(av->GetItem(0));
        B.Assign(av->GetItem(0));
        for (int i = 1; i < av->Count(); ++i) {
            const auto *p = dynamic_cast<const T *>(av->GetItem(i));
            // Elements of another class are passed over, just as ZapisVysadby passes over them
            // when writing.
            if (!p) continue;
            slucVlastni(A, B, *p);
            SlucSpolecnaPole(A, B, *p);
        }
        NastavUdajeRostliny(A.r, B.r);
        nastavVlastni(A, B);
        // Stored in centimetres and shown in metres, 50 as 0.5. Differing spacings give an empty
        // field, which OK reads as "leave each one's own".
        eSpon->setText(A.Spon == B.Spon ? UNI::KratkyTvarCisla(A.Spon / 100.0) : QString());
        UNI::SpolecnaHodnotaCheckBox(eJednoduchyObrys, A.JednoduchyObrys != 0, B.JednoduchyObrys != 0);
        frJednotliveRostliny->SetHodnota(A.JednotliveRostliny == B.JednotliveRostliny ? A.JednotliveRostliny : -1);
        NastavSpolecne(A.NadTerenem, B.NadTerenem, A.Kreslit, B.Kreslit, A.Srafovani, B.Srafovani);
        // The third, mixed state is offered only when several elements are selected; a single
        // planting has a definite value for each box.
        UNI::NastavAllowGrayed(QList<QCheckBox *>(sede) << eJednoduchyObrys, av->Count() > 1);
    } catch (...) {
        // A failed load must lower both flags before passing the exception on, otherwise the
        // dialog would go on ignoring typed spacings.
        Nastavuji = false;
        fPrevadim = false;
        PovolAkcePodlePoctu();
        throw;
    }
    // The guard has to be down before ZmenaSponu, which would otherwise return at once. The count
    // is not stored with these fields but derived here, after nastavVlastni has set the grid a
    // group's conversion depends on.
    fPrevadim = false;
    ZmenaSponu();
    Nastavuji = false;
    PovolAkcePodlePoctu();
}

template <class T, class NactiVlastni, class ZapisVlastni>
void TVysadbaForm::ZapisVysadby(const QString &otazkaMulc, NactiVlastni nactiVlastni, ZapisVlastni zapisVlastni) {
    // Storing is split in two: the first lambda reads the controls once into members, the second
    // copies them into one element at a time. The reading must come first, since fSpon is what the
    // second one writes.
    ZapisRostliny(
        otazkaMulc,
        [this, nactiVlastni] {
            fSpon = NactiSpon(eSpon);
            nactiVlastni();
        },
        [this, zapisVlastni](tObjektHT *o, const tRostlinaObj &c) {
            auto *p = dynamic_cast<T *>(o);
            if (!p) return;
            ZapisUdajeRostliny(p->r, c);
            // From here on, an empty text, a partly checked box or a value below zero means the
            // elements differ or nothing was entered, and the element keeps its own value.
            if (!eNadTerenem->text().isEmpty()) p->NadTerenem = fNadTerenem;
            if (!eSpon->text().isEmpty()) p->Spon = fSpon;
            if (eJednoduchyObrys->checkState() != Qt::PartiallyChecked)
                p->JednoduchyObrys = eJednoduchyObrys->isChecked() ? 1 : 0;
            if (frJednotliveRostliny->GetHodnota() >= 0)
                p->JednotliveRostliny = uint8_t(frJednotliveRostliny->GetHodnota());
            if (eNeuvadetMnozstvi->checkState() != Qt::PartiallyChecked)
                p->r.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
            if (frKreslit->JeNastaveno()) p->Kreslit = frKreslit->GetHodnota();
            frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
            // The kind's own fields last: its plant count follows the spacing and the grid.
            zapisVlastni(*p);
            // The check comes after zapisVlastni, so it sees the element with its new fields and
            // its new plant count.
            ZkontrolujPrvek(p, Projekt());
        });
}

// --- row planting ---------------------------------------------------------------------------

TRadovaVysadbaForm::TRadovaVysadbaForm(QWidget *parent)
    : TVysadbaForm(QStringLiteral("Řadová výsadba"), 147, 146, parent) {
    eTypVysadby = new QComboBox(pObecne);
    eTypVysadby->setObjectName(QStringLiteral("eTypVysadby"));
    // The order of the entries is tied to the stored kind, which is the index plus 1.
    // PovolOmezSirka and PoZobrazeniNovehoPrvku also use fixed indexes, so a new entry belongs at
    // the end, and Nastav's limit of 4 must grow with it.
    eTypVysadby->addItems({QStringLiteral("alejová výsadba"), QStringLiteral("volně rostoucí živý plot"),
                           QStringLiteral("stříhaný živý plot"), QStringLiteral("popínavé rostliny")});
    // Below the two names of the plant, not between them.
    fObecne->insertRow(2, QStringLiteral("&Typ výsadby:"), eTypVysadby);
    PridejSpon(QString(), QStringLiteral("ks/m:"),
               {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("2,5"),
                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")},
               QStringLiteral("Zde vyberte nebo napište počet kusů na metr; spon se z tohoto údaje "
                              "automaticky dopočítá"),
               {[](double spon) -> std::optional<double> {
                    // In a row the count is the plain reciprocal: 0.4 m gives 2.5 plants per
                    // metre. Below 5 cm and from 50 m up the count is left alone.
                    if (spon < 0.05 || spon >= 50) return std::nullopt;
                    return 1 / spon;
                },
                [](double pocet) -> std::optional<double> {
                    // The lower limit also keeps zero out of the division; 4 plants per metre give
                    // 0.25 m.
                    if (pocet < 0.02 || pocet >= 50) return std::nullopt;
                    return 1 / pocet;
                }});
    eOmezSirka = new QLineEdit(pObecne);
    eOmezSirka->setObjectName(QStringLiteral("eOmezSirka"));
    eOmezSirka->setToolTip(
        QStringLiteral("Pro jiné typy výsadby, než je stříhaný živý plot, se tato hodnota neuplatní."));
    // Only a clipped hedge is drawn at this width: for the other kinds the field is off and
    // says so beside it, so that a width typed for an avenue is not taken for one that acts.
    lOmezSirka = new QLabel(QStringLiteral("(uplatní se jen u stříhaného živého plotu)"), pObecne);
    lOmezSirka->setObjectName(QStringLiteral("lOmezSirka"));
    auto *sirka = new QHBoxLayout;
    sirka->addWidget(eOmezSirka, 1);
    sirka->addWidget(lOmezSirka);
    fObecne->addRow(QStringLiteral("Šířka stříhaného živého plotu:"), sirka);
    connect(eTypVysadby, &QComboBox::currentIndexChanged, this, [this] { PovolOmezSirka(); });
    // No signal has come yet for the entry the combo box starts with, so the first state is set by
    // hand.
    PovolOmezSirka();
}

void TRadovaVysadbaForm::PovolOmezSirka() {
    // Several rows of different kinds (no kind shown) keep the field open for the hedges among them.
    const bool plati = eTypVysadby->currentIndex() < 0 || eTypVysadby->currentIndex() == 2;
    eOmezSirka->setEnabled(plati);
    lOmezSirka->setVisible(!plati);
}

void TRadovaVysadbaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    // The mulch names have to be offered before OK reads the frame, and they depend on the
    // project.
    frMulc->Init(Projekt());
    NastavVysadby<tRadovaVysadba>(
        av,
        [](const tRadovaVysadba &A, tRadovaVysadba &B, const tRadovaVysadba &p) {
            if (p.Typ != A.Typ) B.Typ = p.Typ;
            if (p.OmezSirka != A.OmezSirka) B.OmezSirka = p.OmezSirka;
        },
        [this](const tRadovaVysadba &A, const tRadovaVysadba &B) {
            // Kind 3 selects index 2. Mixed kinds, or a stored kind outside 1 to 4, select
            // nothing, and OK then keeps each row's own kind.
            eTypVysadby->setCurrentIndex(A.Typ == B.Typ && A.Typ >= 1 && A.Typ <= 4 ? A.Typ - 1 : -1);
            eOmezSirka->setText(A.OmezSirka == B.OmezSirka ? UNI::KratkyTvarCisla(A.OmezSirka / 100.0) : QString());
        },
        {});
}

void TRadovaVysadbaForm::PoZobrazeniNovehoPrvku() {
    TRostlinaForm::PoZobrazeniNovehoPrvku();
    // The base call may leave the dialog closed or without a chosen plant; the kind is then not
    // touched. It also needs the databank record in dr, which is valid only with MaDr.
    if (!isVisible() || RostlinaPracovni->Rost < 0 || !MaDr) return;
    if (dr.Cha.Vzrust == 1)
        eTypVysadby->setCurrentIndex(1);
    else if (dr.Cha.Vzrust == 2)
        eTypVysadby->setCurrentIndex(3);
}

void TRadovaVysadbaForm::OKClick() {
    // Filled by the reading lambda and used by the writing one, both by reference, so neither may
    // be kept beyond this call.
    int16_t omezSirka = 0;
    ZapisVysadby<tRadovaVysadba>(
        QStringLiteral("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i vzdálenost, do které "
                       "mulčování sahá od středu výsadby, resp. poloměr kruhu, který bude mulčováním vyplněn u "
                       "alejových výsadeb.\r\rChcete údaje opravit?"),
        [this, &omezSirka] {
            omezSirka = int16_t(std::nearbyint(UNI::NactiDesetinneCisloVRozsahu(eOmezSirka, true, -327.68, 327.67) * 100));
        },
        [this, &omezSirka](tRadovaVysadba &p) {
            // The inverse of the mapping in Nastav: index 2 is stored as 3, and no selection
            // stores nothing.
            if (eTypVysadby->currentIndex() >= 0) p.Typ = uint8_t(eTypVysadby->currentIndex() + 1);
            if (!eOmezSirka->text().isEmpty()) p.OmezSirka = omezSirka;
            // Counted last, once the spacing and kind of this row are in place.
            p.SpocitejPocetRostlin();
        });
}

// --- group planting -------------------------------------------------------------------------

TSkupinaForm::TSkupinaForm(QWidget *parent) : TVysadbaForm(QStringLiteral("Skupinová výsadba"), 165, 164, parent) {
    QStringList pocty;
    for (int i = 1; i <= 10; ++i) pocty << QString::number(i);
    for (int i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30}) pocty << QString::number(i);
    for (int i = 35; i <= 100; i += 5) pocty << QString::number(i);
    PridejSpon(QStringLiteral("Zadejte vzdálenost rostlin od sebe; počet rostlin na metr čtvereční se automaticky "
                              "dopočítá"),
               QStringLiteral("ks/m2:"), pocty,
               QStringLiteral("Zde vyberte nebo napište počet kusů na metr čtvereční; spon se z tohoto "
                              "údaje automaticky dopočítá"),
               // Plants per square metre on a square grid, or on a triangular one whose rows lie
               // closer; without a chosen grid neither follows the other.
               {[this](double spon) -> std::optional<double> {
                    // The buttons are created only after this call to PridejSpon. That works
                    // because the lambda reads them when it runs, and it runs only after a later
                    // change of text or grid.
                    if ((!eTroj1->isChecked() && !eTroj0->isChecked()) || spon < 0.01 || spon >= 100)
                        return std::nullopt;
                    // At 0.5 m a square grid gives 1 / 0.25 = 4 plants per square metre. On a
                    // triangular grid the rows are sqrt(0.75), about 0.866, of the spacing apart,
                    // so the same spacing gives about 4.62.
                    const double n = 1 / (spon * spon);
                    return eTroj1->isChecked() ? n / std::sqrt(0.75) : n;
                },
                [this](double pocet) -> std::optional<double> {
                    if ((!eTroj1->isChecked() && !eTroj0->isChecked()) || pocet < 0.1 || pocet >= 1000)
                        return std::nullopt;
                    // The exact inverse of the formula above: 4 plants per square metre need 0.5 m
                    // on a square grid and about 0.537 m on a triangular one.
                    return eTroj1->isChecked() ? std::sqrt(1 / pocet / std::sqrt(0.75)) : 1 / std::sqrt(pocet);
                }});
    eTroj1 = new QRadioButton(QStringLiteral("Trojú&helníkový spon"), pObecne);
    eTroj0 = new QRadioButton(QStringLiteral("Čtver&cový spon"), pObecne);
    ePokryv = new QCheckBox(QStringLiteral("Pů&dní pokryv (nezobrazovat jednotlivé rostliny)"), pObecne);
    ePokryv->setObjectName(QStringLiteral("ePokryv"));
    ePokryv->setToolTip(QStringLiteral("Místo jednotlivých rostlin se zobrazí \"masa\", její výška odpovídá výšce "
                                       "rostlin dle databanky"));
    auto *troj = new QHBoxLayout();
    troj->addWidget(eTroj1);
    troj->addWidget(eTroj0);
    fObecne->addRow(QString(), troj);
    fObecne->addRow(ePokryv);
    // A change of grid keeps the spacing and recalculates the count. The clicked signal comes only
    // from the user, so filling the dialog does not trigger it; NastavVysadby does that conversion
    // itself.
    connect(eTroj1, &QRadioButton::clicked, this, [this] { ZmenaSponu(); });
    connect(eTroj0, &QRadioButton::clicked, this, [this] { ZmenaSponu(); });
}

void TSkupinaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    // A group is mulched like a row: it offers the project's mulch names and the last one used.
    frMulc->Init(Projekt());
    NastavVysadby<tSkupina>(
        av,
        [](const tSkupina &A, tSkupina &B, const tSkupina &p) {
            if (p.Pokryv != A.Pokryv) B.Pokryv = p.Pokryv;
            if (p.TrojSpon != A.TrojSpon) B.TrojSpon = p.TrojSpon;
        },
        [this](const tSkupina &A, const tSkupina &B) {
            // The grid must be set in this lambda, because the count calculated at the end of
            // NastavVysadby reads these two buttons.
            UNI::SpolecnaHodnotaRadioButtony(eTroj0, eTroj1, A.TrojSpon != 0, B.TrojSpon != 0);
            UNI::SpolecnaHodnotaCheckBox(ePokryv, A.Pokryv != 0, B.Pokryv != 0);
        },
        {ePokryv});
}

void TSkupinaForm::OKClick() {
    ZapisVysadby<tSkupina>(QString(), [] {},
                           [this](tSkupina &p) {
                               // With neither button checked, as for groups of both grids, each
                               // group keeps its own grid.
                               if (eTroj1->isChecked())
                                   p.TrojSpon = 1;
                               else if (eTroj0->isChecked())
                                   p.TrojSpon = 0;
                               if (ePokryv->checkState() != Qt::PartiallyChecked) p.Pokryv = ePokryv->isChecked() ? 1 : 0;
                               // Area and count are calculated after the grid and the spacing have
                               // been written, since the number of plants follows from them.
                               p.SpocitejPlochuAPocet();
                           });
}

