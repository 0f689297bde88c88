/*
 * Gathers facts about the computer, shows them beside two live drawings and, on consent, posts
 * them as XML to the server named in the settings. The constructor collects the facts and loads
 * the schedule; showEvent fills the labels and starts a one-shot timer, which sets up the graphics
 * and then starts a repeating timer that moves both pictures on. Both confirming actions end in
 * Dokonci, which plans or forbids the next question, writes the settings file and closes the
 * dialog. Info holds the state of the drawings, so GrafikaKonec stops the stepping before it
 * releases them. The static functions need no dialog.
 */
#include "shell/ui/OdeslaniInformaciForm.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "shell/HttpUtil.h"
#include "shell/Prom.h"
#include "shell/ROpenGLCommon.h"

using namespace Qt::StringLiterals;

namespace {
// The token the diagnostics endpoint expects with every upload.
constexpr auto kTokenDiagnostiky = "quvotreczik831hlormepanxtyguwd";
const QString kKlicServeru = u"SOFTWARE/HTW/Diagnostics/Server"_s;

QDate DnesSystemovy() { return QDate::currentDate(); }
// Read only in Dokonci, when the next question is planned; JeNaRade gets its day from the caller,
// so replacing this clock does not change that check.
QDate (*gDnesDiagnostiky)() = DnesSystemovy;
} // namespace

// Null puts the system clock back, so the pointer is never null and Dokonci can call it unchecked.
void TOdeslaniInformaciOPocitaciForm::NastavDnes(QDate (*dnes)()) { gDnesDiagnostiky = dnes ? dnes : DnesSystemovy; }

// Read anew at each call, so a changed server counts at once. The trimming makes a value of mere
// blanks equal to no server.
QString TOdeslaniInformaciOPocitaciForm::Server() { return QSettings().value(kKlicServeru).toString().trimmed(); }
void TOdeslaniInformaciOPocitaciForm::NastavServer(const QString &server) { QSettings().setValue(kKlicServeru, server); }

// Gives an empty and so invalid QUrl for a server that cannot be used, which is why the callers
// test isValid(). One closing slash is cut before the script's path is appended, and a path of the
// server's own stays in front: "/a/" becomes "/a/zakaznik/diagnostika.php".
QUrl TOdeslaniInformaciOPocitaciForm::AdresaOdeslani(const QString &server) {
    if (server.isEmpty()) return {};
    QUrl u(server.endsWith(u'/') ? server.chopped(1) : server);
    // A bare host name without a scheme is parsed as a path and has no host, so it is refused
    // here.
    if (!u.isValid() || u.host().isEmpty() || (u.scheme() != u"https"_s && u.scheme() != u"http"_s)) return {};
    u.setPath(u.path() + u"/zakaznik/diagnostika.php"_s);
    return u;
}

// The name is appended without a separator, so SlozkaDat has to end with one for the file to lie
// inside the folder.
QString TOdeslaniInformaciOPocitaciForm::SouborNastaveni() { return SlozkaDat + u"Diagnostika.dat"_s; }

bool TOdeslaniInformaciOPocitaciForm::JeNaRade(const QDate &dnes) {
    // Without a server there is no one to send to: the start-up does not ask.
    if (SlozkaDat.isEmpty() || !AdresaOdeslani(Server()).isValid()) return false;
    // The schedule is read from the file into a local object, so the start-up can decide without
    // building the dialog and collecting the facts.
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(SouborNastaveni());
    return n.JeNaRade(dnes);
}

// The document and the answer both pass through buffers over local byte arrays, so the upload has
// to be finished with them when the call returns. Success is judged by the first character of the
// answer alone: "1" and "1 ok" count as accepted, "0" and an empty answer do not.
bool TOdeslaniInformaciOPocitaciForm::OdesliInformace(const QUrl &adresa, const tInformaceOPocitaci &info) {
    QByteArray xml = info.DejHodnotyXml();
    QBuffer dokument(&xml);
    dokument.open(QIODevice::ReadOnly);
    QByteArray odpovedData;
    QBuffer odpoved(&odpovedData);
    odpoved.open(QIODevice::ReadWrite);
    tHttpOdpoved o;
    tMyHttp::OdesliHttpPostSeSoubory(adresa, o, &odpoved, {u"HtwAuthorization"_s}, {QString::fromLatin1(kTokenDiagnostiky)},
                                     {u"Soubor"_s}, {&dokument}, {u"Data.xml"_s}, QString());
    // Writing the answer moves the buffer's position on; without the return to the start getChar
    // would read behind the answer and find nothing.
    odpoved.seek(0);
    char prvni = 0;
    return odpoved.getChar(&prvni) && prvni == '1';
}

// The level is padded to three characters and the revision to four, so 6 and 12 read "  6:  12".
// The processor's name is put in last, so that a percent sign in it cannot be taken for the place
// of a later argument.
QString TOdeslaniInformaciOPocitaciForm::TextProcesor1(const tInformaceOPocitaci &i) {
    return u"%1 x %2 (architektura %3), %4:%5 (%6)"_s.arg(i.fCpuPocet)
        .arg(i.fCpuArchitekturaText)
        .arg(i.fCpuArchitektura)
        .arg(i.fCpuUroven, 3)
        .arg(i.fCpuRevize, 4)
        .arg(i.fCpuJmeno);
}

QString TOdeslaniInformaciOPocitaciForm::TextProcesor2(const tInformaceOPocitaci &i) {
    return u"%1bit, %2"_s.arg(i.GetCpu64bit() ? 64 : 32).arg(i.fCpuIdentifikator);
}

// Bytes are divided by 1024 three times and shown with one decimal place and the Czech decimal
// comma: 17179869184 bytes read "16,0 GiB".
QString TOdeslaniInformaciOPocitaciForm::TextPamet(const tInformaceOPocitaci &i) {
    const QLocale cs(QLocale::Czech);
    const double gib = 1024.0 * 1024.0 * 1024.0;
    return u"%1 GiB fyzická, %2 GiB virtuální"_s.arg(cs.toString(i.fPametFyzickaCelkem / gib, 'f', 1),
                                                    cs.toString(i.fPametVirtualniCelkem / gib, 'f', 1));
}

QString TOdeslaniInformaciOPocitaciForm::TextMonitor(const tInformaceOPocitaci &i) {
    const QLocale cs(QLocale::Czech);
    QStringList l;
    for (const tMonitorData &m : i.fMonitory) {
        // 96 ppi counts as 100 %, so a monitor of 2560 x 1440 with 144 ppi reads "2560 x 1440 @
        // 150 %". The last percent sign has no digit behind it, so arg leaves it in the text.
        QString t = u"%1 x %2 @ %3 %"_s.arg(m.Sirka).arg(m.Vyska).arg(cs.toString(m.Ppi / 96.0 * 100, 'f', 0));
        if (m.Primarni) t += u" primární"_s;
        l << t;
    }
    return l.join(u", "_s);
}

QString TOdeslaniInformaciOPocitaciForm::TextSystem(const tInformaceOPocitaci &i) {
    return u"%1, v. %2.%3 %4bit, build %5, platforma %6"_s.arg(i.fWindowsJmeno)
        .arg(i.fWindowsMajorVersion)
        .arg(i.fWindowsMinorVersion)
        .arg(i.fWindowsIs64bit ? 64 : 32)
        .arg(i.fWindowsBuildNumber)
        .arg(i.fWindowsPlatform);
}

// The facts are collected before any widget is made, so Info exists for everything that follows.
// The OpenGL and canvas lines stay empty here, as they are known only after GrafikaInicializace.
TOdeslaniInformaciOPocitaciForm::TOdeslaniInformaciOPocitaciForm(QWidget *parent) : QDialog(parent) {
    setObjectName(u"OdeslaniInformaciOPocitaciForm"_s);
    setWindowTitle(u"Odeslání diagnostických informací o počítači"_s);
    Info = std::make_unique<tInformaceOPocitaci>();
    Info->ZjistiInformace();
    Info->NastavProdukt(VerzeProgramuText());
    Nastaveni.NactiNastaveni(SouborNastaveni());

    auto *hlavni = new QVBoxLayout(this);
    auto *l1 = new QLabel(u"Diagnostické informace o vašem počítači nám pomohou při vývoji nových verzí programu."_s, this);
    auto *l2 = new QLabel(u"Získané údaje nám umožní program lépe přizpůsobit hardwaru a operačnímu systému, který "
                          u"používáte."_s,
                          this);
    l1->setWordWrap(true);
    l2->setWordWrap(true);
    hlavni->addWidget(l1);
    hlavni->addWidget(l2);

    auto *volba = new QGroupBox(u"Prosím zvolte:"_s, this);
    auto *lv = new QVBoxLayout(volba);
    eOdeslat1 = new QRadioButton(u"Odeslat &diagnostické informace"_s, volba);
    eOdeslat1->setObjectName(u"eOdeslat1"_s);
    eOdeslat0 = new QRadioButton(u"&Nyní neodesílat diagnostické informace"_s, volba);
    eOdeslat0->setObjectName(u"eOdeslat0"_s);
    eDotazatPriste = new QCheckBox(u"Za &rok se dotázat znovu"_s, volba);
    eDotazatPriste->setObjectName(u"eDotazatPriste"_s);
    // The button has no text of its own: text, tooltip and enabled state are copied from the
    // action that fNaTlacitku points to.
    btnOk = new QPushButton(volba);
    btnOk->setObjectName(u"btnOk"_s);
    lv->addWidget(eOdeslat1);
    lv->addWidget(eOdeslat0);
    lv->addWidget(eDotazatPriste);
    lv->addWidget(btnOk, 0, Qt::AlignRight);
    hlavni->addWidget(volba);

    auto *fakta = new QGridLayout;
    // The label's pointer is taken by reference, so each call makes the label and stores it in the
    // form's own field. An empty popis leaves the first column blank and the row reads as a
    // continuation of the one above.
    auto radek = [this, fakta](const QString &popis, QLabel *&hodnota, const char *jmeno) {
        const int r = fakta->rowCount();
        fakta->addWidget(new QLabel(popis, this), r, 0, Qt::AlignTop);
        hodnota = new QLabel(this);
        hodnota->setObjectName(QString::fromLatin1(jmeno));
        fakta->addWidget(hodnota, r, 1);
    };
    radek(u"Procesor:"_s, eProcesor1, "eProcesor1");
    radek(QString(), eProcesor2, "eProcesor2");
    radek(u"Paměť:"_s, ePamet, "ePamet");
    radek(u"Monitor:"_s, eMonitor, "eMonitor");
    radek(u"Systém:"_s, eWindows, "eWindows");
    radek(u"Open GL:"_s, eOpenGl1, "eOpenGl1");
    radek(QString(), eOpenGl2, "eOpenGl2");
    radek(QString(), eOpenGl3, "eOpenGl3");
    radek(u"Kreslení:"_s, eDirect2D1, "eDirect2D1");
    hlavni->addLayout(fakta);
    auto *kresby = new QHBoxLayout;
    pOpenGl = new QLabel(this);
    pOpenGl->setObjectName(u"pOpenGl"_s);
    pOpenGl->setToolTip(u"Zobrazení pomocí Open GL"_s);
    pDirect2D = new QLabel(this);
    pDirect2D->setObjectName(u"pDirect2D"_s);
    pDirect2D->setToolTip(u"Zobrazení pomocí plátna programu"_s);
    for (QLabel *p : {pOpenGl, pDirect2D}) {
        // The size is fixed because GrafikaInicializace takes the size of the drawings from the
        // panels once, and they are not made again when the dialog is resized.
        p->setFixedSize(160, 120);
        p->setStyleSheet(u"background: black"_s);
        kresby->addWidget(p);
    }
    hlavni->addLayout(kresby);

    aOkOdeslat = new QAction(u"&OK, odeslat"_s, this);
    aOkOdeslat->setObjectName(u"aOkOdeslat"_s);
    aOkOdeslat->setToolTip(u"Diagnostické informace budou odeslány"_s);
    aOkNeodesilat = new QAction(u"&OK, neodesílat"_s, this);
    aOkNeodesilat->setObjectName(u"aOkNeodesilat"_s);
    aOkNeodesilat->setToolTip(u"Diagnostické informace nebudou odeslány"_s);
    aNic = new QAction(QString(), this);
    aNic->setObjectName(u"aNic"_s);
    aNic->setEnabled(false);  // no choice made: nothing to confirm
    connect(aOkOdeslat, &QAction::triggered, this, &TOdeslaniInformaciOPocitaciForm::aOkOdeslatExecute);
    connect(aOkNeodesilat, &QAction::triggered, this, &TOdeslaniInformaciOPocitaciForm::aOkNeodesilatExecute);
    // The pointer is read at the click and not when connecting, so the button runs whichever
    // action the last choice put there.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (fNaTlacitku && fNaTlacitku->isEnabled()) fNaTlacitku->trigger();
    });
    // The clicked signal comes from the user's clicks and not from setChecked, so the presetting
    // below does not reach eOdeslat1Click; that is why the constructor sets fNaTlacitku and the
    // button's text itself.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{eOdeslat1, eOdeslat0, eDotazatPriste})
        connect(b, &QAbstractButton::clicked, this, &TOdeslaniInformaciOPocitaciForm::eOdeslat1Click);

    tmGrafikaInicializace = new QTimer(this);
    tmGrafikaInicializace->setObjectName(u"tmGrafikaInicializace"_s);
    // The short delay returns control to the event loop, so the window can be painted before the
    // graphics set-up holds the thread.
    tmGrafikaInicializace->setInterval(50);
    tmGrafikaInicializace->setSingleShot(true);
    connect(tmGrafikaInicializace, &QTimer::timeout, this, &TOdeslaniInformaciOPocitaciForm::GrafikaInicializace);
    tmGrafikaKroky = new QTimer(this);
    tmGrafikaKroky->setObjectName(u"tmGrafikaKroky"_s);
    tmGrafikaKroky->setInterval(50);
    connect(tmGrafikaKroky, &QTimer::timeout, this, &TOdeslaniInformaciOPocitaciForm::GrafikaKrok);

    // Without a server the upload cannot be made: only "not now" is offered.
    const bool lzeOdeslat = AdresaOdeslani(Server()).isValid();
    eOdeslat1->setEnabled(lzeOdeslat);
    if (!lzeOdeslat) eOdeslat1->setToolTip(u"V nastavení programu není zadán server pro diagnostické informace."_s);
    eOdeslat1->setChecked(lzeOdeslat);
    eOdeslat0->setChecked(!lzeOdeslat);
    fNaTlacitku = lzeOdeslat ? aOkOdeslat : aOkNeodesilat;
    btnOk->setText(fNaTlacitku->text());
    btnOk->setToolTip(fNaTlacitku->toolTip());
    btnOk->setDefault(true);
}

// The timers and Info still exist here: members are destroyed after this body, and the child
// objects only in the base class.
TOdeslaniInformaciOPocitaciForm::~TOdeslaniInformaciOPocitaciForm() { GrafikaKonec(); }

// Turns the choice into an action and copies its look to the button. aNic stands for neither radio
// button being checked; as it is disabled, the button is disabled with it.
void TOdeslaniInformaciOPocitaciForm::eOdeslat1Click() {
    fNaTlacitku = eOdeslat1->isChecked() ? aOkOdeslat : eOdeslat0->isChecked() ? aOkNeodesilat : aNic;
    btnOk->setText(fNaTlacitku->text());
    btnOk->setToolTip(fNaTlacitku->toolTip());
    btnOk->setEnabled(fNaTlacitku->isEnabled());
}

void TOdeslaniInformaciOPocitaciForm::VyplnFakta() {
    const std::pair<QLabel *, QString> texty[] = {{eProcesor1, TextProcesor1(*Info)}, {eProcesor2, TextProcesor2(*Info)},
                                                  {ePamet, TextPamet(*Info)},         {eMonitor, TextMonitor(*Info)},
                                                  {eWindows, TextSystem(*Info)}};
    for (const auto &[l, t] : texty) {
        l->setText(t);
        l->setToolTip(t);  // a cut-off text can be read in full
    }
}

// Runs at each showing, so the check box is set again from the loaded schedule, ticked unless
// further questions are forbidden, and the drawings are set up again.
void TOdeslaniInformaciOPocitaciForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    eDotazatPriste->setChecked(!Nastaveni.JePristiOdeslaniZakazano());
    (eOdeslat1->isEnabled() ? eOdeslat1 : eOdeslat0)->setFocus();
    VyplnFakta();
    tmGrafikaInicializace->start();
    // On another screen (another pixel density) both drawings start again at the new size.
    if (QWindow *w = windowHandle(); w && !fSledujeObrazovku) {
        // The native window is there only once the dialog is being shown, so its signal cannot be
        // connected in the constructor. The flag keeps a repeated showing from connecting it a
        // second time.
        fSledujeObrazovku = true;
        connect(w, &QWindow::screenChanged, this, [this] {
            // The stepping has to stop first, or a step could still run on the released drawings
            // before the new set-up comes.
            GrafikaKonec();
            tmGrafikaInicializace->start();
        });
    }
}

// Sets up OpenGL first, then the canvas drawing, and starts the stepping last, when both are
// ready. If OpenGL fails, the reason goes into the label and a message, and the return leaves the
// canvas drawing unset and the step timer stopped.
void TOdeslaniInformaciOPocitaciForm::GrafikaInicializace() {
    tmGrafikaInicializace->stop();
    {
        tPresypaciHodiny hodiny;
        const qreal dpr = devicePixelRatioF();
        try {
            // The panel's size is in logical pixels and the ratio turns it into those of the
            // screen: 160 x 120 at a ratio of 1.5 asks for a picture of 240 x 180.
            Info->OpenGlInicializace(pOpenGl->size() * dpr, 0, 0);
        } catch (const ExHortana &e) {
            eOpenGl1->setText(u"není podporováno"_s);
            eOpenGl2->setText(e.Zprava());
            UNI::ZobrazUpozorneni(e.Zprava());
            return;
        }
        eOpenGl1->setText(Info->fOpenGlVersion);
        eOpenGl2->setText(Info->fOpenGlVendor);
        eOpenGl3->setText(Info->fOpenGlRenderer);
        Info->Direct2DInicializace(pDirect2D->size() * dpr);
        eDirect2D1->setText(Info->fDirect2DPodporovano ? u"je podporováno (použito %1)"_s.arg(Info->fDirectXVerze)
                                                       : u"není podporováno"_s);
        // The first step is drawn at once, so the panels do not wait for the timer's first tick.
        GrafikaKrok();
    }
    tmGrafikaKroky->start();
}

void TOdeslaniInformaciOPocitaciForm::GrafikaKrok() {
    const qreal dpr = devicePixelRatioF();
    auto ukaz = [dpr](QLabel *panel, QImage obraz) {
        // A step that gave no picture leaves the previous one standing.
        if (obraz.isNull()) return;
        QPixmap p = QPixmap::fromImage(std::move(obraz));
        // Tells Qt that the picture is already in screen pixels; without it a picture of 240 x 180
        // would be laid out at that size and cut off by the panel of 160 x 120.
        p.setDevicePixelRatio(dpr);
        panel->setPixmap(p);
    };
    Info->OpenGlKrok();
    ukaz(pOpenGl, Info->OpenGlObraz());
    Info->Direct2DKrok();
    ukaz(pDirect2D, Info->Direct2DObraz());
}

// Called on a change of screen, from Dokonci and from the destructor, so it can come twice in a
// row or before any set-up; both releasing calls have to bear that.
void TOdeslaniInformaciOPocitaciForm::GrafikaKonec() {
    if (tmGrafikaKroky) tmGrafikaKroky->stop();
    if (Info) {
        Info->OpenGlDeinicializace();
        Info->Direct2DDeinicializace();
    }
}

// Closing the window this way confirms nothing: Dokonci is not called, so the stored schedule
// stays as it was. The drawings are only halted here and released in the destructor.
void TOdeslaniInformaciOPocitaciForm::closeEvent(QCloseEvent *e) {
    tmGrafikaKroky->stop();
    tmGrafikaInicializace->stop();
    QDialog::closeEvent(e);
}

// The address is built again from the settings at the moment of sending, and an invalid one skips
// the upload. The thanks are shown whatever the server answered, and only an accepted upload adds
// the sentence on success. Dokonci follows even after a caught ExHortana, so a failed upload is
// not tried again before the next planned question.
void TOdeslaniInformaciOPocitaciForm::aOkOdeslatExecute() {
    if (Info) {
        try {
            bool odeslano = false;
            {
                tPresypaciHodiny hodiny;
                const QUrl adresa = AdresaOdeslani(Server());
                odeslano = adresa.isValid() && OdesliInformace(adresa, *Info);
            }
            QString text = u"Děkujeme za odeslání diagnostických informací!"_s;
            if (odeslano) text += u" Odeslání proběhlo úspěšně."_s;
            UNI::ZobrazUpozorneni(text);
        } catch (const ExHortana &) {
            // An unreachable server is no concern of the user's: the question comes next year.
        }
    }
    Dokonci();
}

// Refusing today says nothing of next year: the check box still decides that in Dokonci.
void TOdeslaniInformaciOPocitaciForm::aOkNeodesilatExecute() { Dokonci(); }

void TOdeslaniInformaciOPocitaciForm::Dokonci() {
    // The step is 365 days and not a calendar year, so across a leap day the next question falls
    // one calendar day earlier.
    if (eDotazatPriste->isChecked()) Nastaveni.NaplanujPristiOdeslani(gDnesDiagnostiky().addDays(365));
    else Nastaveni.ZakazOdesilani();
    // A schedule that cannot be written is reported, but the dialog still closes, so a write error
    // does not keep the user in it.
    try {
        Nastaveni.ZapisNastaveni(SouborNastaveni());
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    GrafikaKonec();
    accept();
}
