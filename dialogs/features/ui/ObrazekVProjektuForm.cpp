#include "dialogs/features/ui/ObrazekVProjektuForm.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/obrazky/Obrazek.h"
#include "core/SpolecneTypy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/ObrazekVProjektu.h"

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;

namespace ObrazekVProjektuVypocty {

bool VelikostZeVzdalenosti(double w, double h, const tBod &b1, const tBod &b2, double d, double &sirka,
                           double &vyska) {
    const double dx = std::fabs(b2.xx - b1.xx), dy = std::fabs(b2.yy - b1.yy);
    if (!(d > 0) || !(w > 0) || !(h > 0) || !(dx > 0 || dy > 0)) return false;
    if (dx > dy) {
        const double m = std::hypot(dx, dy * h / w);
        sirka = d / m;
        vyska = h * sirka / w;
    } else {
        const double m = std::hypot(dx * w / h, dy);
        vyska = d / m;
        sirka = w * vyska / h;
    }
    return std::isfinite(sirka) && std::isfinite(vyska);
}

bool VelikostZMeritka(double w, double h, double pxNaCmX, double pxNaCmY, double meritko, double uprava,
                      double &sirka, double &vyska) {
    const double u = uprava / 100;
    if (!(meritko > 0) || !(u > 0) || !(w > 0) || !(h > 0) || !(pxNaCmX > 0) || !(pxNaCmY > 0)) return false;
    sirka = meritko * (w / pxNaCmX / 100) / u;
    vyska = meritko * (h / pxNaCmY / 100) / u;
    return true;
}

void JasZPozic(int a, int b, uint8_t &minJas, uint8_t &maxJas) {
    minJas = uint8_t(std::lround(std::min(a, b) * 255.0 / 100));
    maxJas = uint8_t(std::lround(std::max(a, b) * 255.0 / 100));
}

}  // namespace ObrazekVProjektuVypocty

namespace {

QLineEdit *EditOVP(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek) {
    auto *e = Pojmenuj(new QLineEdit(rodic), jmeno);
    f->addRow(popisek, e);
    return e;
}

QCheckBox *ZaskrtavatkoOVP(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &text) {
    auto *b = Pojmenuj(new QCheckBox(text, rodic), jmeno);
    f->addRow(b);
    return b;
}

QString VypisCisloOVP(double v) { return UNI::KratkyTvarCisla(v); }

}  // namespace

TObrazekVProjektuForm::TObrazekVProjektuForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Vložený obrázek"), 0);
    auto *gs = new QGroupBox(QStringLiteral("Obrázek:"), Obsah);
    auto *fs = new QFormLayout(gs);
    eSoubor = EditOVP(gs, fs, "eSoubor", QStringLiteral("Soubor:"));
    eSouborVlozeny = Pojmenuj(new QLabel(QStringLiteral("(vložený)"), gs), "eSouborVlozeny");
    fs->addRow(eSouborVlozeny);
    aVlozit = Pojmenuj(new QPushButton(QStringLiteral("Vložit"), gs), "aVlozit");
    aVlozit->setToolTip(QStringLiteral("Vložit obrázek ze schránky"));
    fs->addRow(aVlozit);
    eUlozitDoProjektu = ZaskrtavatkoOVP(gs, fs, "eUlozitDoProjektu", QStringLiteral("Uložit do projektu"));
    eAktualizovatPriOtevreni =
        ZaskrtavatkoOVP(gs, fs, "eAktualizovatPriOtevreni", QStringLiteral("Aktualizovat při otevření"));
    l->addWidget(gs);
    connect(aVlozit, &QPushButton::clicked, this, [this] {
        if (!VlozZeSchranky()) UNI::ZobrazUpozorneni(QStringLiteral("Ve schránce není žádný obrázek."));
    });

    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirka = EditOVP(Obsah, f, "eSirka", QStringLiteral("Šířka:"));
    eVyska = EditOVP(Obsah, f, "eVyska", QStringLiteral("Výška:"));
    eKryti = EditOVP(Obsah, f, "eKryti", QStringLiteral("Krytí [%]:"));
    eKreslitRamecek = ZaskrtavatkoOVP(Obsah, f, "eKreslitRamecek", QStringLiteral("Kreslit rámeček"));
    eInverzeObrazovka = ZaskrtavatkoOVP(Obsah, f, "eInverzeObrazovka", QStringLiteral("Invertovat barvy na obrazovce"));
    eInverzeTiskarna = ZaskrtavatkoOVP(Obsah, f, "eInverzeTiskarna", QStringLiteral("Invertovat barvy při tisku"));
    ePrebarvit = ZaskrtavatkoOVP(Obsah, f, "ePrebarvit", QStringLiteral("Přebarvit"));
    eNovaBarva = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva")), "eNovaBarva");
    f->addRow(eNovaBarva);

    auto *gj = new QGroupBox(QStringLiteral("Úprava jasu:"), Obsah);
    auto *fj = new QFormLayout(gj);
    eJasMin = Pojmenuj(new QSlider(Qt::Horizontal, gj), "eJasMin");
    eJasMax = Pojmenuj(new QSlider(Qt::Horizontal, gj), "eJasMax");
    for (QSlider *s : {eJasMin, eJasMax}) s->setRange(0, 100);
    eJasMax->setValue(100);
    fj->addRow(QStringLiteral("Nejtmavší barva:"), eJasMin);
    fj->addRow(QStringLiteral("Nejsvětlejší barva:"), eJasMax);
    l->addWidget(gj);

    auto *gm = new QGroupBox(QStringLiteral("Nastavení měřítka půdorysného podkladu:"), Obsah);
    auto *fm = new QFormLayout(gm);
    eMeritkoProVypocet = EditOVP(gm, fm, "eMeritkoProVypocet", QStringLiteral("Měřítko: 1:"));
    eMeritkoProVypocet->setToolTip(QStringLiteral("Původní měřítko obrázku"));
    eUpravaProVypocet = EditOVP(gm, fm, "eUpravaProVypocet", QStringLiteral("Úprava velikosti [%]:"));
    aNastavitVelikostPodleMeritka =
        Pojmenuj(new QPushButton(QStringLiteral("Nastavit velikost podle měřítka"), gm), "aNastavitVelikostPodleMeritka");
    fm->addRow(aNastavitVelikostPodleMeritka);
    eVzdalenostBodu = EditOVP(gm, fm, "eVzdalenostBodu", QStringLiteral("Skutečná vzdálenost označených bodů:"));
    l->addWidget(gm);
    connect(aNastavitVelikostPodleMeritka, &QPushButton::clicked, this, [this] {
        const double n = UNI::VyrazNaDouble(eMeritkoProVypocet->text());
        const double u = UNI::VyrazNaDouble(eUpravaProVypocet->text());
        const tObrazek *o = fObrazek.DejObrazekAZamkni(true, nullptr, false, 0, 255, false, 0, false);
        if (!o) return;
        double s = 0, v = 0;
        const bool ok = ObrazekVProjektuVypocty::VelikostZMeritka(o->Width(), o->Height(), o->OriginalResolutionPxNaCmX(),
                                                                o->OriginalResolutionPxNaCmY(), n, u, s, v);
        fObrazek.OdemkniObrazek(o);
        if (!ok) return;
        eSirka->setText(QLocale().toString(s, 'f', 5));
        eVyska->setText(QLocale().toString(v, 'f', 5));
    });
    connect(eVzdalenostBodu, &QLineEdit::textEdited, this, [this] { VelikostZeVzdalenosti(); });
}

void TObrazekVProjektuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tObrazekVProjektu;
    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
    };
    cislo(eSirka, [](const T &a) { return a.Sirka; });
    cislo(eVyska, [](const T &a) { return a.Vyska; });
    cislo(eMeritkoProVypocet, [](const T &a) { return a.ZadaneMeritko; });
    cislo(eUpravaProVypocet, [](const T &a) { return a.ZadanaUprava; });
    cislo(eKryti, [](const T &a) { return std::round(double(a.Kryti) * 100); });
    const auto box = [&](QCheckBox *b, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecnaHodnotaCheckBox(b, h.first, h.second);
    };
    box(eKreslitRamecek, [](const T &a) { return a.KreslitRamecek; });
    box(eInverzeObrazovka, [](const T &a) { return a.InverzeObrazovka; });
    box(eInverzeTiskarna, [](const T &a) { return a.InverzeTiskarna; });
    box(ePrebarvit, [](const T &a) { return a.Prebarvit; });
    UNI::NastavAllowGrayed({eKreslitRamecek, eInverzeObrazovka, eInverzeTiskarna, ePrebarvit}, av->Count() > 1);
    fJeden = av->Count() == 1;
    auto *a = static_cast<T *>(av->GetItem(0));
    eNovaBarva->SetBarvaBgra(a->NovaBarvaBgra);
    eNovaBarva->Zmenil = false;
    eJasMin->setValue(int(std::lround(a->JasMinimalni * 100.0 / 255)));
    eJasMax->setValue(int(std::lround(a->JasMaximalni * 100.0 / 255)));
    fObrazek.Assign(a->VlozenyObrazek);
    fBod1 = a->ZadanyBod1;
    fBod2 = a->ZadanyBod2;
    eVzdalenostBodu->setText(a->ZadanaDelka > 0 ? VypisCisloOVP(a->ZadanaDelka) : QString());
    for (QWidget *w : std::initializer_list<QWidget *>{eNovaBarva, eJasMin, eJasMax, eSoubor, eSouborVlozeny, aVlozit,
                                                       eUlozitDoProjektu, eAktualizovatPriOtevreni, eVzdalenostBodu,
                                                       aNastavitVelikostPodleMeritka})
        w->setEnabled(fJeden);
    ObnovOvladaniSouboru();
}

void TObrazekVProjektuForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) {
    TVecForm::NastavDalsiParametryPrvku(aParametry);
    if (aParametry && aParametry->VlozitZeSchranky) VlozZeSchranky();
}

void TObrazekVProjektuForm::ObnovOvladaniSouboru() {
    // Pasted and converted pictures have no file: their storage cannot be changed.
    const bool vlozeny = fObrazek.TypVlozenehoObrazku() != tvoZadny && fObrazek.Soubor().isEmpty();
    eSoubor->setVisible(!vlozeny);
    eSouborVlozeny->setVisible(vlozeny);
    eSoubor->setText(fObrazek.Soubor());
    eUlozitDoProjektu->setChecked(fObrazek.UlozitDoProjektu());
    eAktualizovatPriOtevreni->setChecked(fObrazek.AktualizovatPriOtevreni);
    eSoubor->setEnabled(fJeden && !vlozeny);
    eUlozitDoProjektu->setEnabled(fJeden && !vlozeny);
    eAktualizovatPriOtevreni->setEnabled(fJeden && !vlozeny);
}

bool TObrazekVProjektuForm::VlozZeSchranky() {
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    if (!m || !m->hasImage()) return false;
    const QImage img = qvariant_cast<QImage>(m->imageData());
    if (img.isNull()) return false;
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    if (!img.save(&b, "PNG")) return false;
    fObrazek.NastavRawData(tvoRastr, png);
    // The entered size from the picture's own resolution, in hundredths of a millimetre.
    const double dpmX = img.dotsPerMeterX(), dpmY = img.dotsPerMeterY();
    if (dpmX > 0 && dpmY > 0)
        fObrazek.NastavPuvodniRozmery(int32_t(std::lround(img.width() / dpmX * 1e5)),
                                      int32_t(std::lround(img.height() / dpmY * 1e5)));
    ObnovOvladaniSouboru();
    return true;
}

void TObrazekVProjektuForm::VelikostZeVzdalenosti() {
    const double d = UNI::VyrazNaDouble(eVzdalenostBodu->text());
    int32_t w = 0, h = 0;
    fObrazek.DejPuvodniRozmery(w, h);
    double s = 0, v = 0;
    if (!ObrazekVProjektuVypocty::VelikostZeVzdalenosti(w, h, fBod1, fBod2, d, s, v)) return;
    eSirka->setText(VypisCisloOVP(s));
    eVyska->setText(VypisCisloOVP(v));
}

void TObrazekVProjektuForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double meritko = UNI::NactiDesetinneCislo(eMeritkoProVypocet);
    const double uprava = UNI::NactiDesetinneCislo(eUpravaProVypocet);
    const double kryti = UNI::NactiDesetinneCisloVRozsahu(eKryti, true, 0, 100);
    const double delka = UNI::NactiDesetinneCislo(eVzdalenostBodu);
    if (fJeden) {
        if (eSoubor->isVisible() || fObrazek.TypVlozenehoObrazku() == tvoZadny) {
            fObrazek.NastavSoubor(eSoubor->text().trimmed());
            fObrazek.AktualizovatPriOtevreni = eAktualizovatPriOtevreni->isChecked();
        }
        fObrazek.NastavUlozitDoProjektu(eUlozitDoProjektu->isChecked());
    }
    ZapisDoVsech([] { return std::make_unique<tObrazekVProjektu>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tObrazekVProjektu *>(o);
                     if (!eSirka->text().isEmpty() && sirka > 0) a->Sirka = sirka;
                     if (!eVyska->text().isEmpty() && vyska > 0) a->Vyska = vyska;
                     if (!eMeritkoProVypocet->text().isEmpty()) a->ZadaneMeritko = meritko;
                     if (!eUpravaProVypocet->text().isEmpty()) a->ZadanaUprava = uprava;
                     if (!eKryti->text().isEmpty()) a->Kryti = float(kryti / 100);
                     ZapisZaskrtnuti(a->KreslitRamecek, eKreslitRamecek);
                     ZapisZaskrtnuti(a->InverzeObrazovka, eInverzeObrazovka);
                     ZapisZaskrtnuti(a->InverzeTiskarna, eInverzeTiskarna);
                     ZapisZaskrtnuti(a->Prebarvit, ePrebarvit);
                     if (fJeden) {
                         a->VlozenyObrazek.Assign(fObrazek);
                         ObrazekVProjektuVypocty::JasZPozic(eJasMin->value(), eJasMax->value(), a->JasMinimalni,
                                                            a->JasMaximalni);
                         if (eNovaBarva->Zmenil) a->NovaBarvaBgra = eNovaBarva->GetBarvaBgra();
                         a->ZadanaDelka = eVzdalenostBodu->text().isEmpty() ? 0 : delka;
                         a->ZadanyBod1 = fBod1;
                         a->ZadanyBod2 = fBod2;
                     }
                 });
    done(ModalniVysledek::mrOk);
}
