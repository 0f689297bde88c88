/*
 * Lets the user set date, clock time, time system and site for the sun's shadows, with a 24-hour
 * chart of day, twilight and night. Nastav loads the project's values into the controls. Each
 * later change runs through Zmena to Spocitej, which works out the twilight times, the offset of
 * the clock from sun time and the sun's height, and both the labels and the chart draw from these
 * shared results. A click in the chart goes back into the hour and minute boxes. The project's
 * settings are written only by Zapis, on OK, on a double click in the chart or when the animation
 * starts.
 */
#include "terrain3d/ui/StinyForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "core/Barva.h"
#include "core/UNIDatum.h"
#include "core/ui/Popisek.h"

namespace {

QColor BarvaPalyGrafu(int i) {
    const TColor c = Barva::Paleta[size_t(i)];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}
// Day, civil, nautical and astronomical twilight, night.
const int kBarvyGrafu[5] = {14, 15, 7, 8, 0};

QSpinBox *CisloStinu(QWidget *rodic, int min, int max, int hodnota) {
    auto *s = new QSpinBox(rodic);
    s->setRange(min, max);
    s->setValue(hodnota);
    return s;
}

// The angle of a degrees and a minutes box as the record keeps it: minutes away from zero,
// their sign kept only with 0 degrees (where it gives the side).
tStiny::tUhel Uhel(const QSpinBox *stupne, const QSpinBox *minuty) {
    const int st = stupne->value(), mi = minuty->value();
    // Examples: -15 and -30 give -15 degrees 30 minutes, while 0 and -30 keep the minus, since
    // zero degrees cannot carry a sign.
    return {int16_t(st), int16_t(st == 0 ? mi : std::abs(mi))};
}
} // namespace

// Accepts up to 48 hours because the clock offset can push an evening time past midnight. Negative
// hours and NaN fail the negated test and give an empty text.
QString StinyForm::TextCasu(double hodiny) {
    if (!(hodiny >= 0 && hodiny <= 48)) return {};
    int m = int(std::lround(hodiny * 60));
    // Rounding comes before the wrap: 25.5 hours are 1530 minutes and give 01:30, and 23.995 hours
    // round to 1440 minutes and give 00:00 instead of 24:00.
    m %= 1440;
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

tNahledStinu::tNahledStinu(TStinyForm *form) : QWidget(form), fForm(form) {
    setToolTip(QStringLiteral("Kliknutím nastavte denní dobu pro zobrazení stínů"));
    setMinimumSize(240, 60);
}

// The inverse of X() in paintEvent, so both must use the same margins. With a margin of 14 and a
// width of 272 the inside is 240 pixels wide, and x 136 gives (136 - 16) * 24 / 240 = 12 hours.
// Clicks beside the frame are clamped to 0 or 24.
double tNahledStinu::HodinyNaPozici(int x) const {
    const int okraj = fontMetrics().horizontalAdvance(QStringLiteral("00"));
    const int sirka = std::max(1, width() - 2 * okraj - 4);
    return std::clamp(double(x - okraj - 2) * 24 / sirka, 0.0, 24.0);
}

// Calculates no sun times itself: it paints what Spocitej left in the form, layer over layer, from
// the background through the bands to the axis, the noon line and the mark of the set time.
void tNahledStinu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QFontMetrics fm = fontMetrics();
    const int okraj = fm.horizontalAdvance(QStringLiteral("00"));
    const int spodek = fm.height() + 6;
    const QRect ram(okraj, 0, std::max(1, width() - 2 * okraj), std::max(1, height() - spodek));
    const QRect vnitrek = ram.adjusted(2, 2, -2, -2);
    const double naHodinu = vnitrek.width() / 24.0;
    const auto X = [&](double h) { return vnitrek.left() + int(std::lround(h * naHodinu)); };
    const Slunce::tSoumraky &s = fForm->Soumraky;
    const double k = fForm->PosunHodin;
    // The background: the darkest light the day reaches.
    int pozadi = 3;
    if (fForm->CasyPlatne) {
        // If the sun passes a limit on that day, the light beyond it occurs too. With no
        // astronomical but a nautical limit passed, for example, the darkest part is astronomical
        // twilight, index 3.
        if (s.Astronomicky) pozadi = 4;
        else if (s.Nauticky) pozadi = 3;
        else if (s.Obcansky) pozadi = 2;
        else if (s.Vychod) pozadi = 1;
        else {
            // The sun neither rises nor sets: the light of the set time all day.
            const double v = fForm->VyskaSlunce * 180 / M_PI;
            pozadi = v > -0.85 ? 0 : v < -18 ? 4 : v < -12 ? 3 : v < -6 ? 2 : 1;
        }
    }
    p.fillRect(vnitrek, BarvaPalyGrafu(kBarvyGrafu[pozadi]));
    if (fForm->CasyPlatne) {
        // Paints one band from its morning limit to the evening one, which is the morning mirrored
        // around noon. In sun time 6.5 becomes 17.5, and with an offset of 1 hour the band runs
        // from 7.5 to 18.5.
        const auto pas = [&](bool platny, double rano, int barva) {
            if (!platny) return;
            double od = rano + k, po = 24 - rano + k;
            const QColor c = BarvaPalyGrafu(kBarvyGrafu[barva]);
            // Around midnight a band wraps to the other side.
            od = std::fmod(od + 48, 24);
            po = std::fmod(po + 48, 24);
            if (od <= po) p.fillRect(QRect(QPoint(X(od), vnitrek.top()), QPoint(X(po), vnitrek.bottom())), c);
            else {
                p.fillRect(QRect(QPoint(X(od), vnitrek.top()), QPoint(X(24), vnitrek.bottom())), c);
                p.fillRect(QRect(QPoint(X(0), vnitrek.top()), QPoint(X(po), vnitrek.bottom())), c);
            }
        };
        // The order matters: each band lies within the one before it and is painted over it.
        // Turned round, the widest band would cover the day.
        pas(s.Astronomicky, s.CasAstronomicky, 3);
        pas(s.Nauticky, s.CasNauticky, 2);
        pas(s.Obcansky, s.CasObcansky, 1);
        pas(s.Vychod, s.CasVychodu, 0);
    }
    p.setPen(QPen(Qt::blue, 3));
    p.drawRect(ram.adjusted(1, 1, -1, -1));
    p.setPen(palette().windowText().color());
    for (int h = 0; h <= 24; ++h) {
        const int x = X(h);
        p.drawLine(x, ram.bottom() + 1, x, ram.bottom() + 5);
        if (h % 2 == 0) {
            const QString t = QString::number(h);
            p.drawText(x - fm.horizontalAdvance(t) / 2, ram.bottom() + 5 + fm.ascent(), t);
        }
    }
    p.setPen(Qt::red);
    // Noon of sun time, moved to clock time and wrapped into the day like the band limits.
    const int poledne = X(std::fmod(12 + k + 48, 24));
    p.drawLine(poledne, vnitrek.top(), poledne, vnitrek.bottom());
    // The boxes already hold clock time, so no offset is added here.
    const double cas = fForm->eHodiny->value() + fForm->eMinuty->value() / 60.0;
    const int xc = X(cas);
    p.setBrush(Qt::red);
    const QPoint troj[3] = {{xc, ram.bottom() - 5}, {xc - 4, ram.bottom()}, {xc + 4, ram.bottom()}};
    p.drawPolygon(troj, 3);
    p.drawLine(xc, ram.bottom(), xc, ram.bottom() - ram.height() / 5);
}

// The left button takes the time to the minute, the right one rounds it to a quarter of an hour.
void tNahledStinu::mousePressEvent(QMouseEvent *e) {
    fForm->NastavCasZGrafu(HodinyNaPozici(int(e->position().x())), e->button() == Qt::RightButton);
}

// Sets the time and then does the same as the OK button, so Zapis has to come before accept().
void tNahledStinu::mouseDoubleClickEvent(QMouseEvent *e) {
    fForm->NastavCasZGrafu(HodinyNaPozici(int(e->position().x())), e->button() == Qt::RightButton);
    fForm->Zapis();
    fForm->accept();
}

// Builds the controls and connects them last, so the starting values set here trigger no
// calculation. The project's values come later, with Nastav.
TStinyForm::TStinyForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nastavení stínů"));
    auto *hlavni = new QVBoxLayout(this);
    auto *datum = new QGridLayout;
    eDen = CisloStinu(this, 1, 31, 1);
    eMesic = CisloStinu(this, 1, 12, 1);
    eHodiny = CisloStinu(this, 0, 23, 12);
    eMinuty = CisloStinu(this, 0, 59, 0);
    datum->addWidget(UNI::Popisek(QStringLiteral("&Den:"), eDen, this), 0, 0);
    datum->addWidget(eDen, 0, 1);
    datum->addWidget(UNI::Popisek(QStringLiteral("&Měsíc:"), eMesic, this), 0, 2);
    datum->addWidget(eMesic, 0, 3);
    datum->addWidget(UNI::Popisek(QStringLiteral("&Hodiny:"), eHodiny, this), 1, 0);
    datum->addWidget(eHodiny, 1, 1);
    datum->addWidget(UNI::Popisek(QStringLiteral("Mi&nuty:"), eMinuty, this), 1, 2);
    datum->addWidget(eMinuty, 1, 3);
    hlavni->addLayout(datum);
    const auto skupina = [&](const QString &titulek, const QStringList &polozky) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QVBoxLayout(g);
        auto *b = new QButtonGroup(this);
        for (int i = 0; i < polozky.size(); ++i) {
            auto *r = new QRadioButton(polozky[i], g);
            // The position of a text is its button's id, and the ids are what Zapis stores and
            // Slunce::SunTimeOffset receives. Reordering the texts would change the meaning of
            // stored settings.
            b->addButton(r, i);
            l->addWidget(r);
        }
        hlavni->addWidget(g);
        return b;
    };
    eCasovySystem = skupina(QStringLiteral("Časový &systém:"),
                            {QStringLiteral("místní &pravý sluneční čas"), QStringLiteral("místní střední &čas"),
                             QStringLiteral("středoevrops&ký čas")});
    eLetniCas = skupina(QStringLiteral("Nastavení le&tního času:"),
                        {QStringLiteral("a&utomaticky podle data"), QStringLiteral("letní čas &vypnut"),
                         QStringLiteral("&letní čas zapnut")});
    auto *poloha = new QGridLayout;
    eZDelkaSt = CisloStinu(this, -180, 180, 15);
    eZDelkaSt->setToolTip(QStringLiteral("Stupně. Kladná hodnota - východní délka, záporná hodnota - západní délka"));
    // Less than a degree south or west is 0 degrees and negative minutes.
    eZDelkaMi = CisloStinu(this, -59, 59, 0);
    eZDelkaMi->setToolTip(QStringLiteral("Minuty. Při 0 stupních záporná hodnota - západní délka"));
    eZSirkaSt = CisloStinu(this, -90, 90, 50);
    eZSirkaSt->setToolTip(QStringLiteral("Stupně. Kladná hodnota - severní šířka, záporná hodnota - jižní šířka"));
    eZSirkaMi = CisloStinu(this, -59, 59, 0);
    eZSirkaMi->setToolTip(QStringLiteral("Minuty. Při 0 stupních záporná hodnota - jižní šířka"));
    poloha->addWidget(new QLabel(QStringLiteral("Zeměpisná šířka:"), this), 0, 0);
    poloha->addWidget(eZSirkaSt, 0, 1);
    poloha->addWidget(eZSirkaMi, 0, 2);
    poloha->addWidget(new QLabel(QStringLiteral("Zeměpisná délka:"), this), 1, 0);
    poloha->addWidget(eZDelkaSt, 1, 1);
    poloha->addWidget(eZDelkaMi, 1, 2);
    hlavni->addLayout(poloha);
    lPolohaZadana = new QLabel(QStringLiteral("Poloha je již vyplněna v nastavení projektu."), this);
    lPolohaZadana->hide();
    hlavni->addWidget(lPolohaZadana);
    auto *animace = new QGridLayout;
    // The step may be negative. Zapis clamps both animation values to these same limits, so they
    // have to be changed in both places.
    eAnimaceKrok = CisloStinu(this, -120, 120, 30);
    eAnimaceCekani = CisloStinu(this, 0, 60, 5);
    animace->addWidget(UNI::Popisek(QStringLiteral("K&rokování animace [min]:"), eAnimaceKrok, this), 0, 0);
    animace->addWidget(eAnimaceKrok, 0, 1);
    animace->addWidget(UNI::Popisek(QStringLiteral("Č&ekání mezi snímky [s]:"), eAnimaceCekani, this), 1, 0);
    animace->addWidget(eAnimaceCekani, 1, 1);
    hlavni->addLayout(animace);
    eAkt = new QCheckBox(QStringLiteral("&Zobrazit stíny"), this);
    hlavni->addWidget(eAkt);
    Nahled = new tNahledStinu(this);
    hlavni->addWidget(Nahled, 1);
    // What the chart's colours mean.
    auto *legenda = new QHBoxLayout;
    static const char16_t *kLegenda[5] = {u"den", u"občanský soumrak", u"nautický soumrak", u"astronomický soumrak",
                                          u"noc"};
    const int strana = fontMetrics().height() - 2;
    for (int i = 0; i < 5; ++i) {
        QPixmap vzorek(strana, strana);
        // Uses the chart's own colour table, so the legend follows any change there. The legend
        // texts must keep the order of that table.
        vzorek.fill(BarvaPalyGrafu(kBarvyGrafu[i]));
        {
            // The inner block ends the painter before the pixmap is handed to the label.
            QPainter p(&vzorek);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawRect(0, 0, strana - 1, strana - 1);
        }
        auto *barva = new QLabel(this);
        barva->setObjectName(QStringLiteral("lLegendaBarva%1").arg(i));
        barva->setPixmap(vzorek);
        auto *text = new QLabel(QString::fromUtf16(kLegenda[i]), this);
        text->setObjectName(QStringLiteral("lLegenda%1").arg(i));
        legenda->addWidget(barva);
        legenda->addWidget(text);
        legenda->addSpacing(strana);
    }
    legenda->addStretch();
    hlavni->addLayout(legenda);
    auto *casy = new QGridLayout;
    static const char16_t *kNazvy[8] = {u"Astronomický soumrak:", u"Nautický soumrak:", u"Občanský soumrak:",
                                        u"Východ slunce:", u"Západ slunce:", u"Občanský soumrak:",
                                        u"Nautický soumrak:", u"Astronomický soumrak:"};
    // The sun's declination is taken as a plain sine of the day from 22 March, which puts the
    // autumn equinox two days early: in autumn the times are up to some 8 minutes off an exact
    // almanac (later mornings, earlier evenings).
    const QString priblizne = QStringLiteral("Přibližný čas: zjednodušený výpočet polohy slunce se od září do listopadu "
                                             "liší od přesných tabulek až o 8 minut.");
    // The first four labels are the morning events in the left pair of columns, the other four the
    // evening ones on the right. Label 5, for example, lands in row 1 with its name in column 2
    // and its time in column 3.
    for (int i = 0; i < 8; ++i) {
        lCasy[i] = new QLabel(this);
        lCasy[i]->setToolTip(priblizne);
        auto *nazev = new QLabel(QString::fromUtf16(kNazvy[i]), this);
        nazev->setToolTip(priblizne);
        casy->addWidget(nazev, i % 4, (i / 4) * 2);
        casy->addWidget(lCasy[i], i % 4, (i / 4) * 2 + 1);
    }
    hlavni->addLayout(casy);
    auto *tlacitka = new QHBoxLayout;
    bAnimace = new QPushButton(QStringLiteral("Spustit &animaci stínů"), this);
    bOK = new QPushButton(QStringLiteral("&OK"), this);
    bStorno = new QPushButton(QStringLiteral("Storno"), this);
    bOK->setDefault(true);
    tlacitka->addWidget(bAnimace);
    tlacitka->addStretch();
    tlacitka->addWidget(bOK);
    tlacitka->addWidget(bStorno);
    hlavni->addLayout(tlacitka);
    connect(bOK, &QPushButton::clicked, this, [this] {
        Zapis();
        accept();
    });
    // Leaves without Zapis, so the edited settings are dropped. An animation that Nastav has
    // stopped stays stopped.
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(bAnimace, &QPushButton::clicked, this, [this] { SpustitAnimaci(); });
    // valueChanged also fires when the code sets a value, which is why the filling methods raise
    // fPlneni. The two animation boxes are left out because no calculation here depends on them.
    for (QSpinBox *s : {eDen, eMesic, eHodiny, eMinuty, eZDelkaSt, eZDelkaMi, eZSirkaSt, eZSirkaMi})
        connect(s, &QSpinBox::valueChanged, this, [this] { Zmena(true); });
    // idClicked reports only clicks, so checking a button in Nastav does not come through here.
    for (QButtonGroup *g : {eCasovySystem, eLetniCas})
        connect(g, &QButtonGroup::idClicked, this, [this] { Zmena(true); });
}

// Loads the project into the controls and stops a running animation straight away, even if the
// dialog is later cancelled. Without a project the controls keep their starting values.
void TStinyForm::Nastav(tProjekt *projekt) {
    fProjekt = projekt;
    if (!projekt) return;
    fPlneni = true;
    projekt->AnimaceStinuAktivni = false;
    // A working copy of the whole record. Zapis starts from it, so fields that have no control in
    // this dialog are carried through unchanged.
    fStiny = projekt->Stiny;
    // Only day and month are kept in the project. The year is a fixed leap year, in which 29
    // February exists.
    int32_t den = projekt->Vykres.AktDen, mesic = projekt->Vykres.AktMesic, rok = 2000;
    UNI::OpravDatum(den, mesic, rok);
    eDen->setValue(den);
    eMesic->setValue(mesic);
    eHodiny->setValue(std::clamp<int>(fStiny.Cas.Hodiny, 0, 23));
    eMinuty->setValue(std::clamp<int>(fStiny.Cas.Minuty, 0, 59));
    // The clamp turns an out-of-range stored value into the id of an existing button, so one of
    // the three is checked.
    if (QAbstractButton *b = eCasovySystem->button(std::clamp<int>(fStiny.CasovySystem, 0, 2))) b->setChecked(true);
    if (QAbstractButton *b = eLetniCas->button(std::clamp<int>(fStiny.LetniCas, 0, 2))) b->setChecked(true);
    const auto stupneAMinuty = [](double v, QSpinBox *st, QSpinBox *mi) {
        const tStiny::tUhel u = tStiny::ZeStupnu(v);
        st->setValue(u.Stupne);
        mi->setValue(u.Minuty);
    };
    // A GPS position in the project takes precedence over the one stored with the shadows. The
    // boxes show it in whole minutes, while Spocitej works with the exact one.
    if (projekt->Vykres.JeGpsPoziceZadana()) {
        stupneAMinuty(projekt->Vykres.GpsPoziceSirka, eZSirkaSt, eZSirkaMi);
        stupneAMinuty(projekt->Vykres.GpsPoziceDelka, eZDelkaSt, eZDelkaMi);
    } else {
        eZSirkaSt->setValue(fStiny.ZSirka.Stupne);
        eZSirkaMi->setValue(fStiny.ZSirka.Minuty);
        eZDelkaSt->setValue(fStiny.ZDelka.Stupne);
        eZDelkaMi->setValue(fStiny.ZDelka.Minuty);
    }
    eAkt->setChecked(fStiny.Akt);
    eAnimaceKrok->setValue(fStiny.AnimaceKrok);
    eAnimaceCekani->setValue(fStiny.AnimaceCekani);
    fPlneni = false;
    // The signals were ignored during filling, so one calculation is made here for all the values
    // together.
    Spocitej();
}

// With a GPS position in the project the site boxes are locked, since Spocitej would ignore what
// was typed there.
void TStinyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    const bool gps = fProjekt && fProjekt->Vykres.JeGpsPoziceZadana();
    for (QSpinBox *s : {eZDelkaSt, eZDelkaMi, eZSirkaSt, eZSirkaMi}) s->setEnabled(!gps);
    lPolohaZadana->setVisible(gps);
    Spocitej();
}

// Common target of all edits. While fPlneni is set it does nothing, so half-filled boxes are never
// calculated with.
void TStinyForm::Zmena(bool zapnoutStiny) {
    if (fPlneni) return;
    if (zapnoutStiny) eAkt->setChecked(true);
    Spocitej();
}

// Works out the four shared results and fills the labels. The corrected date is used for the
// calculation only and is not written back into the boxes.
void TStinyForm::Spocitej() {
    int32_t den = eDen->value(), mesic = eMesic->value(), rok = 2000;
    UNI::OpravDatum(den, mesic, rok);
    // The project's GPS position as the 3D shadows take it, not rounded to whole minutes;
    // else the site typed here.
    double sirka = tStiny::NaStupne(Uhel(eZSirkaSt, eZSirkaMi)), delka = tStiny::NaStupne(Uhel(eZDelkaSt, eZDelkaMi));
    if (fProjekt && fProjekt->Vykres.JeGpsPoziceZadana()) fProjekt->DejZemepisnouPolohuProStiny(sirka, delka);
    // checkedId() is -1 when no button is checked, which is taken as the first choice.
    const int system = std::max(0, eCasovySystem->checkedId()), letni = std::max(0, eLetniCas->checkedId());
    Soumraky = Slunce::TwilightTimes(den, mesic, sirka);
    // The offset comes in minutes and is kept in hours. Added to sun time it gives clock time,
    // subtracted from clock time it gives sun time.
    PosunHodin = Slunce::SunTimeOffset(system, letni, den, mesic, delka) / 60;
    tSlunce s;
    // Sun time in minutes: with the clock at 12:30 and an offset of half an hour, 750 - 30 = 720,
    // which is noon.
    const double minuty = eHodiny->value() * 60 + eMinuty->value() - PosunHodin * 60;
    Slunce::SunPositionAt(den, mesic, VyskaSlunce, s, minuty, sirka);
    // A result that is not finite blanks all the labels and keeps the bands out of the chart.
    CasyPlatne = std::isfinite(PosunHodin) && std::isfinite(VyskaSlunce);
    const struct {
        bool platny;
        double rano;
    } udalosti[4] = {{Soumraky.Astronomicky, Soumraky.CasAstronomicky},
                     {Soumraky.Nauticky, Soumraky.CasNauticky},
                     {Soumraky.Obcansky, Soumraky.CasObcansky},
                     {Soumraky.Vychod, Soumraky.CasVychodu}};
    // Morning event i and its evening counterpart share one entry, at labels i and 7 - i. Sunrise
    // at 6 with an offset of 1 hour shows 07:00 in label 3 and sunset as 24 - 6 + 1, 19:00, in
    // label 4.
    for (int i = 0; i < 4; ++i) {
        const bool ok = CasyPlatne && udalosti[i].platny;
        lCasy[i]->setText(ok ? StinyForm::TextCasu(udalosti[i].rano + PosunHodin) : QString());
        lCasy[7 - i]->setText(ok ? StinyForm::TextCasu(24 - udalosti[i].rano + PosunHodin) : QString());
    }
    Nahled->update();
}

void TStinyForm::NastavCasZGrafu(double hodiny, bool naCtvrtHodiny) {
    // Example: 13.4 * 4 = 53.6 rounds to 54, which is 13.5 and so 13:30.
    if (naCtvrtHodiny) hodiny = std::round(hodiny * 4) / 4;
    // The right edge of the chart, or 23.9 rounded up to 24, means midnight and wraps to 0, as the
    // hour box ends at 23.
    if (hodiny >= 24) hodiny = 0;
    const int h = int(std::floor(hodiny));
    // The small addition keeps a minute that floating point left just under a whole number from
    // being cut to the one before.
    const int m = std::clamp(int(std::floor((hodiny - h) * 60 + 1e-9)), 0, 59);
    // Both boxes are set with the signals ignored, so there is one calculation for the new time
    // and none for the new hour with the old minutes.
    fPlneni = true;
    eHodiny->setValue(std::clamp(h, 0, 23));
    eMinuty->setValue(m);
    fPlneni = false;
    Zmena(true);
}

// Writes the controls into the project but does not close the dialog, so callers follow it with
// accept(). Day and month go to Vykres, the rest into the shadow record.
void TStinyForm::Zapis() {
    if (!fProjekt) return;
    int32_t den = eDen->value(), mesic = eMesic->value(), rok = 2000;
    UNI::OpravDatum(den, mesic, rok);
    tStiny s = fStiny;
    s.CasovySystem = int8_t(std::max(0, eCasovySystem->checkedId()));
    s.LetniCas = int8_t(std::max(0, eLetniCas->checkedId()));
    s.Cas = {int16_t(eHodiny->value()), int16_t(eMinuty->value())};
    s.ZSirka = Uhel(eZSirkaSt, eZSirkaMi);
    s.ZDelka = Uhel(eZDelkaSt, eZDelkaMi);
    s.Akt = eAkt->isChecked();
    s.AnimaceKrok = int16_t(std::clamp(eAnimaceKrok->value(), -120, 120));
    s.AnimaceCekani = int16_t(std::clamp(eAnimaceCekani->value(), 0, 60));
    fProjekt->Stiny = s;
    fProjekt->Vykres.AktDen = int16_t(den);
    fProjekt->Vykres.AktMesic = int16_t(mesic);
    // Stamped with the present moment on each write, and therefore before SpustitAnimaci raises
    // the active flag.
    fProjekt->AnimaceStinuMinulyKrok = QDateTime::currentDateTime();
}

// The box is ticked before Zapis so that the record is stored with shadows switched on. The
// animation flag follows once the settings are in the project.
void TStinyForm::SpustitAnimaci() {
    eAkt->setChecked(true);
    Zapis();
    if (fProjekt) fProjekt->AnimaceStinuAktivni = true;
    accept();
}
