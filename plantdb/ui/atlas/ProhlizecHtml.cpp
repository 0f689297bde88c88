#include "plantdb/ui/atlas/ProhlizecHtml.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <unistd.h>

namespace {
// What the engine is told to run with, besides what the program passes itself.
constexpr const char *kPrepinace = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr const char *kBezIzolace = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr int kUbratZeSirky = 30;
constexpr int kNejmensiVyska = 40;

// Set when the engine's renderer has ended abnormally: it is not tried again in this run.
QString &DuvodSelhani() {
    static QString d;
    return d;
}
} // namespace

TProhlizecHtmlForm::TProhlizecHtmlForm(QWidget *parent) : TProhlizecHtmlZaklad(parent) {
    setObjectName(QStringLiteral("ProhlizecHtmlForm"));
    // A window of its own beside the strip that owns it.
    setWindowFlag(Qt::Window);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    fProhlizec = new QWebEngineView(this);
    fProhlizec->setObjectName(QStringLiteral("WebBrowser"));
    l->addWidget(fProhlizec);
    // A shortcut, not a key handler: the page has the keyboard focus.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connect(fProhlizec, &QWebEngineView::titleChanged, this, [this](const QString &t) { fTitulekStranky = t; });
    connect(fProhlizec, &QWebEngineView::loadFinished, this, [this](bool ok) {
        fNacteno = ok;
        if (ok) fTitulekStranky = fProhlizec->title();
    });
    connect(fProhlizec->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus stav, int kod) {
                if (stav == QWebEnginePage::NormalTerminationStatus) return;
                Selhani(QStringLiteral("zobrazovací proces prohlížeče skončil chybou %1").arg(kod));
            });
}

TProhlizecHtmlForm::~TProhlizecHtmlForm() = default;

QString TProhlizecHtmlForm::PrekazkaPro(bool spravce, const QByteArray &prepinace, bool promennaBezIzolace) {
    if (!spravce || promennaBezIzolace) return {};
    for (const QByteArray &p : prepinace.simplified().split(' '))
        if (p == "--no-sandbox") return {};
    return QStringLiteral("program běží pod správcem systému, pod kterým se izolovaný prohlížeč nespustí");
}

QString TProhlizecHtmlForm::Prekazka() const {
    if (!DuvodSelhani().isEmpty()) return DuvodSelhani();
    return PrekazkaPro(::geteuid() == 0, qgetenv(kPrepinace), qEnvironmentVariableIsSet(kBezIzolace));
}

QRect TProhlizecHtmlForm::SpocitejUmisteni(const QRect &plocha, int horni, QSize ramecek) {
    const int sirka = plocha.width() - kUbratZeSirky;
    const int vyska = std::max(kNejmensiVyska + ramecek.height(), plocha.height() - horni);
    return QRect(plocha.left() + (plocha.width() - sirka) / 2, plocha.top() + horni, sirka, vyska);
}

bool TProhlizecHtmlForm::NASTAV(int Horni, const QString &Obrazek, QWidget *aCloseHandle, const QString &Nadpis) {
    if (!Prekazka().isEmpty()) return false;
    fHorni = Horni;
    fZavritS = aCloseHandle;
    fStranka = Obrazek;
    fTitulekStranky.clear();
    fNacteno = false;
    fZavrenoSelhanim = false;
    setWindowTitle(Nadpis);
    fProhlizec->load(QUrl::fromLocalFile(Obrazek));
    Umisti();
    show();
    raise();
    activateWindow();
    fProhlizec->setFocus();
    return true;
}

void TProhlizecHtmlForm::Umisti() {
    const QScreen *s = fZavritS && fZavritS->screen() ? fZavritS->screen() : screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    // Before the window is first shown the frame is not known yet; showing places it again.
    const QSize ramecek = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QRect r = SpocitejUmisteni(s->availableGeometry(), fHorni, ramecek);
    resize(r.width() - ramecek.width(), r.height() - ramecek.height());
    move(r.topLeft());
}

void TProhlizecHtmlForm::showEvent(QShowEvent *e) {
    TProhlizecHtmlZaklad::showEvent(e);
    Umisti();
}

void TProhlizecHtmlForm::Selhani(const QString &duvod) {
    DuvodSelhani() = duvod;
    fZavrenoSelhanim = true;
    close();
    if (Selhalo) Selhalo(fStranka, duvod);
}

void TProhlizecHtmlForm::closeEvent(QCloseEvent *e) {
    const bool bylo = isVisible();
    TProhlizecHtmlZaklad::closeEvent(e);
    // Its opener (the photo strip) closes with it, unless the page failed and goes elsewhere.
    if (bylo && !fZavrenoSelhanim && fZavritS && fZavritS != this)
        QMetaObject::invokeMethod(fZavritS, "close", Qt::QueuedConnection);
    // Nothing keeps playing or loading behind a hidden window.
    fProhlizec->stop();
}

namespace {
ProhlizecHtml::tVytvor &Predchozi() {
    static ProhlizecHtml::tVytvor f;
    return f;
}
} // namespace

void RegistrujProhlizecHtml() {
    Predchozi() = ProhlizecHtml::NastavVytvoreni([](QWidget *rodic) -> TProhlizecHtmlZaklad * {
        return new TProhlizecHtmlForm(rodic);
    });
}

void OdregistrujProhlizecHtml() { ProhlizecHtml::NastavVytvoreni(std::move(Predchozi())); }
