/*
 * Shows, read-only, what the OpenGL of a 3D window reports about itself and whether off-screen
 * drawing works. The constructor lays out empty rows, Nastav fills them from the description it is
 * given, and showing the dialog adds the result of a test made in a temporary context. Nastav has
 * to come before the dialog is shown: without it the rows are hidden in favour of a message, and
 * nothing here brings them back.
 */
#include "planview/ui/OpenGLInfoForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/gl/PBuffer.h"

TOpenGLInfoForm::TOpenGLInfoForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Informace o OpenGL zobrazení"));
    auto *hlavni = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(this);
    auto *f = new QFormLayout(GroupBox1);
    // Adds a row at the end of the form and returns its value label, so the order of the calls is
    // the order of the rows. The text can be selected for copying.
    const auto popisek = [&](const QString &text) {
        auto *l = new QLabel(GroupBox1);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(text, l);
        return l;
    };
    eVerze = popisek(QStringLiteral("Verze:"));
    eVendor = popisek(QStringLiteral("Výrobce:"));
    eRenderer = popisek(QStringLiteral("Renderer:"));
    eVerzeGLSL = popisek(QStringLiteral("Verze GLSL:"));
    eSeznamGLSL = popisek(QStringLiteral("Podporované verze GLSL:"));
    eSeznamGLSL->setWordWrap(true);
    eZpusob = new QComboBox(GroupBox1);
    eZpusob->addItems({QStringLiteral("hardwarově (rychlejší)"), QStringLiteral("softwarově (pomalejší)")});
    // Disabled because it only displays a result. Nastav selects by index, so the hardware item
    // must stay at 0 and the software one at 1.
    eZpusob->setEnabled(false);
    f->addRow(QStringLiteral("Způsob:"), eZpusob);
    eDoubleBuffer = new QCheckBox(QStringLiteral("&Double buffer"), GroupBox1);
    eGeneric = new QCheckBox(QStringLiteral("&Generic"), GroupBox1);
    eGenericAccelerated = new QCheckBox(QStringLiteral("Generic &accelerated"), GroupBox1);
    for (QCheckBox *c : {eDoubleBuffer, eGeneric, eGenericAccelerated}) {
        c->setEnabled(false);
        f->addRow(c);
    }
    eColorBit = popisek(QStringLiteral("Barva:"));
    eDepthBit = popisek(QStringLiteral("Hloubka:"));
    eStencilBit = popisek(QStringLiteral("Stencil:"));
    ePBuffer = popisek(QStringLiteral("PBuffer:"));
    hlavni->addWidget(GroupBox1);
    ChybaGL = new QLabel(QStringLiteral("Informace o OpenGL nejsou nyní k dispozici - nejprve se přepněte do okna, kde "
                                        "bude OpenGL použito (axonometrie, perspektiva apod.), a poté použijte tento "
                                        "příkaz znovu."),
                         this);
    ChybaGL->setWordWrap(true);
    ChybaGL->hide();
    hlavni->addWidget(ChybaGL);
    auto *zavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    hlavni->addWidget(zavrit, 0, Qt::AlignRight);
}

void TOpenGLInfoForm::Nastav(const tOpenGlInfo &info) {
    eVerze->setText(info.Verze);
    eVendor->setText(info.Vendor);
    eRenderer->setText(info.Renderer);
    eVerzeGLSL->setText(info.GlslVerze);
    eSeznamGLSL->setText(info.GlslSeznam);
    eSeznamGLSL->setToolTip(info.GlslSeznam);
    // Mesa's software rasterisers play the part of the generic pixel formats.
    const bool sw = D3::JeSoftwarovyRenderer(info.Renderer);
    eGeneric->setChecked(sw);
    eGenericAccelerated->setChecked(false);
    eZpusob->setCurrentIndex(sw ? 1 : 0);
    eDoubleBuffer->setChecked(info.UsedPfd.swapBehavior() == QSurfaceFormat::DoubleBuffer);
    const QSurfaceFormat &p = info.UsedPfd;
    // QSurfaceFormat gives -1 for a size that was not set. Each channel is raised to 0 before
    // adding, so 8, 8, 8 and an unset alpha make 24 b and not 23.
    eColorBit->setText(QStringLiteral("%1 b").arg(std::max(0, p.redBufferSize()) + std::max(0, p.greenBufferSize()) +
                                                  std::max(0, p.blueBufferSize()) + std::max(0, p.alphaBufferSize())));
    eDepthBit->setText(QStringLiteral("%1 b").arg(std::max(0, p.depthBufferSize())));
    eStencilBit->setText(QStringLiteral("%1 b").arg(std::max(0, p.stencilBufferSize())));
    // From now on showEvent leaves the rows visible.
    fNastaveno = true;
}

void TOpenGLInfoForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!fNastaveno) {
        GroupBox1->hide();
        ChybaGL->show();
    }
    // Whether off-screen drawing works: a test context of our own.
    bool ano = false, kontext = false;
    // Declared before the context, so the context is destroyed first and never outlives the
    // surface it was used with.
    QOffscreenSurface povrch;
    povrch.setFormat(D3::FormatPovrchu(true));
    povrch.create();
    QOpenGLContext k;
    k.setFormat(D3::FormatPovrchu(true));
    // Making the test context current displaces the caller's on this thread, so that context and
    // its surface are noted beforehand.
    QOpenGLContext *puvodni = QOpenGLContext::currentContext();
    QSurface *puvodniPovrch = puvodni ? puvodni->surface() : nullptr;
    if (k.create() && k.makeCurrent(&povrch)) {
        kontext = true;
        // Has to run between makeCurrent and doneCurrent, while the test context is the current
        // one.
        ano = PripravRozsireniPBuffer();
        k.doneCurrent();
    }
    // Done whether or not the test succeeded, so that a caller in the middle of its own drawing
    // keeps its context.
    if (puvodni && puvodniPovrch) puvodni->makeCurrent(puvodniPovrch);
    // Without a test context the answer is no finding about the driver: said so, not a bare "Ne".
    ePBuffer->setText(ano ? QStringLiteral("Ano")
                          : kontext ? QStringLiteral("Ne")
                                    : QStringLiteral("Ne (zkušební kontext OpenGL nelze vytvořit, kreslení mimo "
                                                     "obrazovku pro tisk a export nebude fungovat)"));
    // Only the long explanation needs wrapping.
    ePBuffer->setWordWrap(!kontext);
}
