/*
 * Gathers facts about the computer (processor, memory, screens, system, OpenGL), writes them as
 * XML and reads them back. ZjistiInformace fills the general part, while OpenGlInicializace and
 * Direct2DInicializace add what they find out about drawing; DejHodnotyXml writes whatever the
 * fields hold at that moment, so it belongs after them. Two small animations, one through OpenGL
 * and one through QPainter, are drawn into images step by step; their step methods do nothing
 * until the matching initialisation has succeeded. The last part stores the date of the next
 * sending as six bytes.
 */
#include "shell/InformaceOPocitaci.h"

#include "canvas/gl/ChybyGl.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sys/resource.h>
#include <sys/sysinfo.h>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "shell/ROpenGLCommon.h"

using namespace Qt::StringLiterals;

tInformaceOPocitaci::tInformaceOPocitaci() = default;

tInformaceOPocitaci::~tInformaceOPocitaci() {
    // Called explicitly because the framebuffer has to be freed while its context is current,
    // which plain destruction of the members would not arrange.
    OpenGlDeinicializace();
    Direct2DDeinicializace();
}

QString tInformaceOPocitaci::NazevArchitektury(int kod) {
    static const char *const nazvy[] = {"Intel", "MIPS", "Alpha", "PPC", "SHX", "ARM",
                                        "IA64",  "Alpha 64", "MSIL", "x64", "IA32"};
    // The code is the index into the table: 9 gives "x64", 5 gives "ARM". Codes outside it, such
    // as 12 or 0xFFFF, give a null string.
    return kod >= 0 && kod < int(std::size(nazvy)) ? QString::fromLatin1(nazvy[kod]) : QString();
}

bool tInformaceOPocitaci::GetCpu64bit() const {
    // Code 10 counts as 64-bit although its name in the table is "IA32"; in the Windows codes it
    // stands for a 32-bit program on a 64-bit system. Code 12 is the 64-bit ARM set by
    // NastavArchitekturu.
    return fCpuArchitektura == 6 || fCpuArchitektura == 7 || fCpuArchitektura == 9 || fCpuArchitektura == 10 ||
           fCpuArchitektura == 12;
}

void tInformaceOPocitaci::NastavArchitekturu(const QString &a) {
    // The codes of the system information the record has always used; 64-bit ARM has the
    // code 12 there and no name of its own in the table.
    int kod = 0xFFFF;
    // Exact names must be tested before prefixes: "arm64" also starts with "arm" and would
    // otherwise get the code 5 instead of 12. A name that matches nothing keeps 0xFFFF and so gets
    // no text.
    if (a == u"x86_64"_s) kod = 9;
    else if (a == u"i386"_s || a == u"i486"_s || a == u"i586"_s || a == u"i686"_s) kod = 0;
    else if (a == u"arm64"_s) kod = 12;
    else if (a.startsWith(u"arm"_s)) kod = 5;
    else if (a == u"ia64"_s) kod = 6;
    else if (a.startsWith(u"mips"_s)) kod = 1;
    else if (a.startsWith(u"power"_s)) kod = 3;
    else if (a == u"alpha"_s) kod = 2;
    else if (a.startsWith(u"sh"_s)) kod = 4;
    fCpuArchitektura = uint16_t(kod);
    fCpuArchitekturaText = kod == 12 ? u"ARM64"_s : NazevArchitektury(kod);
}

// Takes the text of /proc/cpuinfo, lines of "key : value". The "processor" lines are counted
// through the whole text, while the other keys are taken until the second such line appears.
void tInformaceOPocitaci::NactiCpuinfo(const QByteArray &cpuinfo) {
    // Only the first processor's block: they all describe the same chip.
    QString vyrobce, rodina, model, krok, priznaky, jmeno;
    int pocet = 0;
    for (const QByteArray &r : cpuinfo.split('\n')) {
        // The first colon splits the line, so a value may contain colons itself. Lines without
        // one, such as the blank lines between blocks, are skipped.
        const int dvojtecka = r.indexOf(':');
        if (dvojtecka < 0) continue;
        const QByteArray klic = r.left(dvojtecka).trimmed();
        const QString hodnota = QString::fromUtf8(r.mid(dvojtecka + 1)).trimmed();
        if (klic == "processor") {
            ++pocet;
            continue;
        }
        if (pocet > 1) continue;
        if (klic == "vendor_id") vyrobce = hodnota;
        else if (klic == "cpu family") rodina = hodnota;
        else if (klic == "model") model = hodnota;
        else if (klic == "stepping") krok = hodnota;
        else if (klic == "flags" || klic == "Features") priznaky = hodnota;
        else if (klic == "model name" || (klic == "Hardware" && jmeno.isEmpty())) jmeno = hodnota;
    }
    // Text without a "processor" line leaves the count that ZjistiInformace set from the number of
    // threads.
    if (pocet > 0) fCpuPocet = pocet;
    fCpuJmeno = jmeno;
    // A missing or non-numeric value becomes 0 here.
    const int r = rodina.toInt(), m = model.toInt(), s = krok.toInt();
    // Clamping before the narrowing turns an excessive value into the limit instead of letting it
    // wrap. In the revision, model 158 (0x9E) and stepping 10 (0x0A) give 0x9E0A.
    fCpuUroven = uint16_t(std::clamp(r, 0, 0xFFFF));
    // Model in the high byte, stepping in the low one.
    fCpuRevize = uint16_t((std::clamp(m, 0, 255) << 8) | std::clamp(s, 0, 255));
    // Processors that report no family get no identifier, rather than one made of zeros. Otherwise
    // it reads like "Family 6 Model 158 Stepping 10, GenuineIntel".
    fCpuIdentifikator = rodina.isEmpty() ? QString()
                                         : u"Family %1 Model %2 Stepping %3, %4"_s.arg(r).arg(m).arg(s).arg(vyrobce);
    // "pni" is the name under which Linux lists SSE3.
    static const std::pair<const char *, uint32_t> sse[] = {{"sse", kSse},       {"sse2", kSse2},     {"pni", kSse3},
                                                            {"ssse3", kSsse3},   {"sse4_1", kSse41}, {"sse4_2", kSse42},
                                                            {"avx", kAvx},       {"avx2", kAvx2}};
    fCpuSse = 0;
    // The flags are compared as whole words; a search in the raw text would find "avx" inside
    // "avx2" and set the wrong bit.
    const QStringList seznam = priznaky.split(u' ', Qt::SkipEmptyParts);
    for (const auto &[nazev, bit] : sse)
        if (seznam.contains(QLatin1String(nazev))) fCpuSse |= bit;
}

void tInformaceOPocitaci::ZjistiInformace() {
    NastavArchitekturu(QSysInfo::currentCpuArchitecture());
    // A first estimate, set before the file is read so that NactiCpuinfo can replace it with the
    // counted processors.
    fCpuPocet = std::max(QThread::idealThreadCount(), 0);
    QFile cpu(u"/proc/cpuinfo"_s);
    // Files under /proc report no useful size, so the read is bounded by a fixed limit of 1 MiB
    // instead.
    if (cpu.open(QIODevice::ReadOnly)) NactiCpuinfo(cpu.read(1 << 20));
    struct sysinfo si {};
    // The kernel counts memory in units of mem_unit bytes: 4194304 units of 4096 bytes are 16 GiB.
    // The widening to 64 bits comes before the multiplication, which could overflow a 32-bit long;
    // a unit of 0 is taken as 1.
    if (sysinfo(&si) == 0) fPametFyzickaCelkem = uint64_t(si.totalram) * std::max<uint64_t>(si.mem_unit, 1);
    // The address space a process may use: its limit when one is set, else what the
    // architecture gives user space.
    struct rlimit rl {};
    // Without a limit the value is 128 TiB (1 << 47) for a 64-bit build and 3 GiB for a 32-bit
    // one.
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) fPametVirtualniCelkem = rl.rlim_cur;
    else fPametVirtualniCelkem = sizeof(void *) == 8 ? (uint64_t(1) << 47) : (uint64_t(3) << 30);
    fMonitory.clear();
    // Screens can be asked for only under a QGuiApplication; in a program without a GUI the list
    // stays empty.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QScreen *primarni = QGuiApplication::primaryScreen();
        for (const QScreen *s : QGuiApplication::screens()) {
            tMonitorData m;
            m.Primarni = s == primarni;
            m.Ppi = int(std::lround(s->logicalDotsPerInch()));
            // Qt gives the geometry in device-independent pixels, so it is scaled back to physical
            // ones: 1536 at a ratio of 1.25 is 1920.
            m.Sirka = int(std::lround(s->geometry().width() * s->devicePixelRatio()));
            m.Vyska = int(std::lround(s->geometry().height() * s->devicePixelRatio()));
            fMonitory.push_back(m);
        }
    }
    fWindowsPlatform = QSysInfo::kernelType() == u"linux"_s ? 1 : 0;
    // A version such as "6.8.0-45-generic" splits into 6, 8, 0 and the rest. A part that is absent
    // or not a number gives 0.
    const QStringList verze = QSysInfo::kernelVersion().split(QRegularExpression(u"[.-]"_s));
    fWindowsMajorVersion = verze.value(0).toUInt();
    fWindowsMinorVersion = verze.value(1).toUInt();
    fWindowsBuildNumber = verze.value(2).toInt();
    fWindowsIs64bit = QSysInfo::currentCpuArchitecture().contains(u"64"_s);
    fWindowsJmeno = QSysInfo::prettyProductName().trimmed();
}

void tInformaceOPocitaci::NastavProdukt(const QString &verze) {
    fProduktVerze = verze;
    // The word size is that of this build of the program, which can be 32 on a 64-bit system.
    fProduktBits = QString::number(QSysInfo::WordSize);
}

// ---------------------------------------------------------------------------------------------
// XML

namespace {
QString TextBool(bool b) { return b ? u"true"_s : u"false"_s; }

// A small element tree of the document, built without recursion.
struct tXmlUzel {
    QString Jmeno;
    QString Text;
    // The children are held by pointer, so their addresses stay fixed while the vector grows;
    // NactiStrom keeps raw pointers to open elements and depends on it.
    std::vector<std::unique_ptr<tXmlUzel>> Deti;
    const tXmlUzel *Dite(const QString &jmeno) const {
        // Searches direct children and returns the first of that name, so later duplicates are
        // ignored.
        for (const auto &d : Deti)
            if (d->Jmeno == jmeno) return d.get();
        return nullptr;
    }
    QString TextDitete(const QString &jmeno, bool *nalezeno = nullptr) const {
        const tXmlUzel *d = Dite(jmeno);
        // The flag tells a missing element from an empty one, as both give an empty text.
        if (nalezeno) *nalezeno = d;
        return d ? d->Text : QString();
    }
};

// Builds the tree with an explicit path of open elements in place of recursion. The result is not
// null: with unreadable input it is a root without children.
std::unique_ptr<tXmlUzel> NactiStrom(QIODevice *zdroj) {
    QXmlStreamReader r(zdroj);
    auto koren = std::make_unique<tXmlUzel>();
    // The bottom of the path is a nameless root above the document element, so back() is valid
    // from the first token on.
    std::vector<tXmlUzel *> cesta{koren.get()};
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto u = std::make_unique<tXmlUzel>();
            u->Jmeno = r.name().toString();
            // The address is taken before the move, because `u` is null afterwards.
            tXmlUzel *p = u.get();
            cesta.back()->Deti.push_back(std::move(u));
            cesta.push_back(p);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (cesta.size() > 1) cesta.pop_back();
            break;
        // The reader may deliver one text in several pieces, so they are joined. Elements with
        // children also collect the indentation between them.
        case QXmlStreamReader::Characters: cesta.back()->Text += r.text(); break;
        default: break;
        }
    }
    // A damaged document keeps what was read before the damage.
    return koren;
}

// The target changes only when the element exists, holds a whole number and the number fits the
// type. For a 16-bit unsigned target 70000 is dropped, not cut to 4464.
template <typename T> void CtiCislo(const tXmlUzel *u, const QString &jmeno, T &cil) {
    if (!u) return;
    bool nalezeno = false;
    const QString t = u->TextDitete(jmeno, &nalezeno).trimmed();
    if (!nalezeno) return;
    bool ok = false;
    if constexpr (std::is_unsigned_v<T>) {
        const qulonglong v = t.toULongLong(&ok);
        if (ok && v <= qulonglong(std::numeric_limits<T>::max())) cil = T(v);
    } else {
        const qlonglong v = t.toLongLong(&ok);
        if (ok && v >= qlonglong(std::numeric_limits<T>::min()) && v <= qlonglong(std::numeric_limits<T>::max())) cil = T(v);
    }
}

void CtiText(const tXmlUzel *u, const QString &jmeno, QString &cil) {
    if (!u) return;
    bool nalezeno = false;
    const QString t = u->TextDitete(jmeno, &nalezeno);
    // An empty element overwrites the target with an empty text; a missing one leaves it alone.
    // The text is not trimmed, unlike in the number and bool readers.
    if (nalezeno) cil = t;
}

void CtiBool(const tXmlUzel *u, const QString &jmeno, bool &cil) {
    if (!u) return;
    bool nalezeno = false;
    const QString t = u->TextDitete(jmeno, &nalezeno).trimmed().toLower();
    if (!nalezeno) return;
    // Words other than these four leave the target as it was.
    if (t == u"true"_s || t == u"1"_s) cil = true;
    else if (t == u"false"_s || t == u"0"_s) cil = false;
}
} // namespace

// The element names and their nesting are a contract with NactiHodnotyZXml, so a change here needs
// the same change there. The device must already be open for writing.
void tInformaceOPocitaci::DejHodnotyXml(QIODevice *cil) const {
    if (!cil) return;
    QXmlStreamWriter w(cil);
    w.setAutoFormatting(true);
    w.writeStartDocument(u"1.0"_s);
    w.writeStartElement(u"Export"_s);
    auto prvek = [&w](const QString &jmeno, const QString &hodnota) { w.writeTextElement(jmeno, hodnota); };
    auto cislo = [&prvek](const QString &jmeno, auto hodnota) { prvek(jmeno, QString::number(hodnota)); };
    cislo(u"Verze"_s, 1);
    w.writeStartElement(u"Cpu"_s);
    cislo(u"CpuArchitektura"_s, fCpuArchitektura);
    prvek(u"CpuArchitekturaText"_s, fCpuArchitekturaText);
    cislo(u"CpuUroven"_s, fCpuUroven);
    cislo(u"CpuRevize"_s, fCpuRevize);
    cislo(u"CpuSse"_s, fCpuSse);
    cislo(u"CpuPocet"_s, fCpuPocet);
    prvek(u"CpuJmeno"_s, fCpuJmeno);
    prvek(u"CpuIdentifikator"_s, fCpuIdentifikator);
    w.writeEndElement();
    w.writeStartElement(u"Pamet"_s);
    cislo(u"PametFyzickaCelkem"_s, qulonglong(fPametFyzickaCelkem));
    cislo(u"PametVirtualniCelkem"_s, qulonglong(fPametVirtualniCelkem));
    w.writeEndElement();
    // The outer element holds the count and then children numbered from zero: "Monitor0",
    // "Monitor1". The reader builds the same names from the count.
    w.writeStartElement(u"Monitor"_s);
    cislo(u"Pocet"_s, qulonglong(fMonitory.size()));
    for (size_t i = 0; i < fMonitory.size(); ++i) {
        w.writeStartElement(u"Monitor"_s + QString::number(i));
        prvek(u"Primarni"_s, TextBool(fMonitory[i].Primarni));
        cislo(u"Ppi"_s, fMonitory[i].Ppi);
        cislo(u"Sirka"_s, fMonitory[i].Sirka);
        cislo(u"Vyska"_s, fMonitory[i].Vyska);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(u"Windows"_s);
    cislo(u"WindowsPlatform"_s, fWindowsPlatform);
    cislo(u"WindowsMajorVersion"_s, fWindowsMajorVersion);
    cislo(u"WindowsMinorVersion"_s, fWindowsMinorVersion);
    cislo(u"WindowsBuildNumber"_s, fWindowsBuildNumber);
    prvek(u"WindowsIs64bit"_s, TextBool(fWindowsIs64bit));
    prvek(u"WindowsJmeno"_s, fWindowsJmeno);
    w.writeEndElement();
    w.writeStartElement(u"OpenGl"_s);
    prvek(u"OpenGlVersion"_s, fOpenGlVersion);
    prvek(u"OpenGlVendor"_s, fOpenGlVendor);
    prvek(u"OpenGlRenderer"_s, fOpenGlRenderer);
    prvek(u"OpenGlShadingLanguageVersion"_s, fOpenGlShadingLanguageVersion);
    cislo(u"OpenGlMajorVersion"_s, fOpenGlMajorVersion);
    cislo(u"OpenGlMinorVersion"_s, fOpenGlMinorVersion);
    // The same pattern as with the monitors: a count, then one numbered element per version.
    w.writeStartElement(u"OpenGlShadingLanguageVersions"_s);
    cislo(u"Pocet"_s, fOpenGlShadingLanguageVersions.size());
    for (qsizetype i = 0; i < fOpenGlShadingLanguageVersions.size(); ++i)
        prvek(u"OpenGlShadingLanguageVersions"_s + QString::number(i), fOpenGlShadingLanguageVersions[i]);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(u"Direct2D"_s);
    prvek(u"Direct2DPodporovano"_s, TextBool(fDirect2DPodporovano));
    prvek(u"DirectXVerze"_s, fDirectXVerze);
    prvek(u"Direct2DDeviceContext"_s, TextBool(fDirect2DDeviceContext));
    w.writeEndElement();
    w.writeStartElement(u"Produkt"_s);
    prvek(u"ProduktVerze"_s, fProduktVerze);
    prvek(u"ProduktBits"_s, fProduktBits);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
}

QByteArray tInformaceOPocitaci::DejHodnotyXml() const {
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    DejHodnotyXml(&b);
    return data;
}

// Merges the document into the object: a field whose element is missing or malformed keeps its
// present value. Start from a fresh object when the document alone is to decide.
void tInformaceOPocitaci::NactiHodnotyZXml(QIODevice *zdroj) {
    if (!zdroj) return;
    const std::unique_ptr<tXmlUzel> strom = NactiStrom(zdroj);
    const tXmlUzel *koren = strom->Dite(u"Export"_s);
    if (!koren) return;
    int32_t verze = 0;
    CtiCislo(koren, u"Verze"_s, verze);
    // A missing version stays 0 and is accepted; only a negative number stops the reading, before
    // any field is changed.
    if (verze < 0) return;
    // A missing section gives a null pointer, which the reading helpers accept and then leave
    // their targets alone.
    const tXmlUzel *cpu = koren->Dite(u"Cpu"_s);
    CtiCislo(cpu, u"CpuArchitektura"_s, fCpuArchitektura);
    CtiText(cpu, u"CpuArchitekturaText"_s, fCpuArchitekturaText);
    CtiCislo(cpu, u"CpuUroven"_s, fCpuUroven);
    CtiCislo(cpu, u"CpuRevize"_s, fCpuRevize);
    CtiCislo(cpu, u"CpuSse"_s, fCpuSse);
    CtiCislo(cpu, u"CpuPocet"_s, fCpuPocet);
    CtiText(cpu, u"CpuJmeno"_s, fCpuJmeno);
    CtiText(cpu, u"CpuIdentifikator"_s, fCpuIdentifikator);
    const tXmlUzel *pamet = koren->Dite(u"Pamet"_s);
    CtiCislo(pamet, u"PametFyzickaCelkem"_s, fPametFyzickaCelkem);
    CtiCislo(pamet, u"PametVirtualniCelkem"_s, fPametVirtualniCelkem);
    if (const tXmlUzel *mon = koren->Dite(u"Monitor"_s)) {
        int32_t pocet = 0;
        CtiCislo(mon, u"Pocet"_s, pocet);
        // The count comes from the document, so it is limited before memory is taken for it. The
        // list is replaced as a whole, and a monitor whose element is missing keeps the defaults.
        fMonitory.assign(size_t(std::clamp(pocet, 0, kMaxMonitoru)), tMonitorData());
        for (size_t i = 0; i < fMonitory.size(); ++i) {
            const tXmlUzel *m = mon->Dite(u"Monitor"_s + QString::number(i));
            CtiBool(m, u"Primarni"_s, fMonitory[i].Primarni);
            CtiCislo(m, u"Ppi"_s, fMonitory[i].Ppi);
            CtiCislo(m, u"Sirka"_s, fMonitory[i].Sirka);
            CtiCislo(m, u"Vyska"_s, fMonitory[i].Vyska);
        }
    }
    const tXmlUzel *win = koren->Dite(u"Windows"_s);
    CtiCislo(win, u"WindowsPlatform"_s, fWindowsPlatform);
    CtiCislo(win, u"WindowsMajorVersion"_s, fWindowsMajorVersion);
    CtiCislo(win, u"WindowsMinorVersion"_s, fWindowsMinorVersion);
    CtiCislo(win, u"WindowsBuildNumber"_s, fWindowsBuildNumber);
    CtiBool(win, u"WindowsIs64bit"_s, fWindowsIs64bit);
    CtiText(win, u"WindowsJmeno"_s, fWindowsJmeno);
    const tXmlUzel *gl = koren->Dite(u"OpenGl"_s);
    CtiText(gl, u"OpenGlVersion"_s, fOpenGlVersion);
    CtiText(gl, u"OpenGlVendor"_s, fOpenGlVendor);
    CtiText(gl, u"OpenGlRenderer"_s, fOpenGlRenderer);
    CtiText(gl, u"OpenGlShadingLanguageVersion"_s, fOpenGlShadingLanguageVersion);
    CtiCislo(gl, u"OpenGlMajorVersion"_s, fOpenGlMajorVersion);
    CtiCislo(gl, u"OpenGlMinorVersion"_s, fOpenGlMinorVersion);
    CtiBool(koren->Dite(u"Direct2D"_s), u"Direct2DPodporovano"_s, fDirect2DPodporovano);
    const tXmlUzel *produkt = koren->Dite(u"Produkt"_s);
    CtiText(produkt, u"ProduktVerze"_s, fProduktVerze);
    CtiText(produkt, u"ProduktBits"_s, fProduktBits);
}

// ---------------------------------------------------------------------------------------------
// The OpenGL drawing

void tInformaceOPocitaci::OpenGlInicializace(QSize velikost, int major, int minor) {
    // Frees the previous context and framebuffer first, so the method can be called again, for
    // instance with another size.
    OpenGlDeinicializace();
    // A framebuffer with a zero side is not valid, so an empty size becomes at least 1 by 1.
    fOpenGlRect = velikost.expandedTo(QSize(1, 1));
    fOpenGlPovrch = std::make_unique<QOffscreenSurface>();
    fOpenGlPovrch->setFormat(rglSetupPixelFormat(true));
    fOpenGlPovrch->create();
    if (!fOpenGlPovrch->isValid()) {
        fOpenGlPovrch.reset();
        throw rglOpenGlException(u"Nelze vytvořit plochu pro OpenGL."_s);
    }
    fOpenGlContext.reset(rglCreateRenderingContext(fOpenGlPovrch.get(), major, minor, nullptr, true, false));
    rglLoadSwapIntervalExt();
    // Interval 0 turns off waiting for the screen's refresh. The pointer is tested because the
    // extension may be absent.
    if (wglSwapIntervalEXT) wglSwapIntervalEXT(0);
    QOpenGLFramebufferObjectFormat f;
    // A framebuffer object has no depth buffer unless asked for one, and the depth test in
    // OpenGlKrok needs it.
    f.setAttachment(QOpenGLFramebufferObject::Depth);
    fOpenGlFbo = std::make_unique<QOpenGLFramebufferObject>(fOpenGlRect, f);
    if (!fOpenGlFbo->isValid()) {
        // Releases the context and the surface before raising, so that OpenGlKrok finds nothing to
        // draw with and returns.
        OpenGlDeinicializace();
        throw rglOpenGlException(u"Nelze vytvořit obraz pro OpenGL."_s);
    }
    ZjistiInformaceOpenGl();
}

void tInformaceOPocitaci::ZjistiInformaceOpenGl() {
    // Without a current context the queries would have no meaning, so the earlier values stay.
    if (!fOpenGlContext || !fOpenGlContext->makeCurrent(fOpenGlPovrch.get())) return;
    auto text = [](GLenum co) {
        const GLubyte *s = glGetString(co);
        return s ? QString::fromLatin1(reinterpret_cast<const char *>(s)) : QString();
    };
    fOpenGlVersion = text(GL_VERSION);
    fOpenGlVendor = text(GL_VENDOR);
    fOpenGlRenderer = text(GL_RENDERER);
    fOpenGlShadingLanguageVersion = text(0x8B8C /* GL_SHADING_LANGUAGE_VERSION */);
    // OpenGL keeps errors until they are read. Older ones are emptied out first, so the check
    // after the two queries sees just their own.
    VyprazdniChybyGl(glGetError);
    // Implementations that do not know the version queries leave the numbers at 0.
    GLint ma = 0, mi = 0;
    glGetIntegerv(0x821B /* GL_MAJOR_VERSION */, &ma);
    glGetIntegerv(0x821C /* GL_MINOR_VERSION */, &mi);
    if (glGetError() != GL_NO_ERROR) ma = mi = 0;
    fOpenGlMajorVersion = ma;
    fOpenGlMinorVersion = mi;
    // Cleared before the early return below, so a context without glGetStringi does not show the
    // list of a previous one.
    fOpenGlShadingLanguageVersions.clear();
    using tGetStringi = const GLubyte *(*)(GLenum, GLuint);
    auto getStringi = reinterpret_cast<tGetStringi>(fOpenGlContext->getProcAddress("glGetStringi"));
    if (!getStringi) return;
    VyprazdniChybyGl(glGetError);
    GLint pocet = 0;
    glGetIntegerv(0x82E9 /* GL_NUM_SHADING_LANGUAGE_VERSIONS */, &pocet);
    // An implementation that does not know this query reports an error; the list then stays empty.
    if (glGetError() != GL_NO_ERROR) pocet = 0;
    pocet = std::clamp(pocet, 0, 1000);
    for (GLint i = 0; i < pocet; ++i) {
        const GLubyte *s = getStringi(0x8B8C, GLuint(i));
        fOpenGlShadingLanguageVersions << (s ? QString::fromLatin1(reinterpret_cast<const char *>(s)) : QString());
    }
}

void tInformaceOPocitaci::OpenGlKrok() {
    if (!fOpenGlContext || !fOpenGlFbo) return;
    // The step number grows when the method is left, even if the context could not be made
    // current. The drawing itself therefore uses the number from before the increase.
    struct tKonecKroku {
        int32_t &krok;
        ~tKonecKroku() { ++krok; }
    } konec{fOpenGlKrok};
    if (!fOpenGlContext->makeCurrent(fOpenGlPovrch.get())) return;
    fOpenGlFbo->bind();
    // The step is used as an angle in degrees: the ball turns 1 degree per step about the z axis
    // and a fifth of that about x.
    const double s = fOpenGlKrok;
    glViewport(0, 0, fOpenGlRect.width(), fOpenGlRect.height());
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // With lighting on, glColor has no effect unless it feeds the material; this makes the face
    // and outline colours below work.
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glEnable(GL_LIGHTING);
    // The light is placed under the previous step's turn, so it wanders with the ball.
    glMatrixMode(GL_MODELVIEW);
    // The last value 0 makes it a direction, not a point. OpenGL transforms it by the modelview
    // matrix current at glLightfv, which still holds the last step's rotation, because the matrix
    // is reset only further down.
    const GLfloat poloha[] = {1, -1, 1, 0};
    const GLfloat difuzni[] = {0.6f, 0.6f, 0.6f, 1};
    const GLfloat okolni[] = {0.4f, 0.4f, 0.4f, 1};
    glPushMatrix();
    glRotated(s, 0, 0, 1);
    glRotated(s / 5, 1, 0, 0);
    glLightfv(GL_LIGHT0, GL_POSITION, poloha);
    glPopMatrix();
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glLineWidth(2);
    glMatrixMode(GL_PROJECTION);
    // With an identity projection the coordinates are clip coordinates, and what lies outside -1
    // to 1 is cut off.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(s, 0, 0, 1);
    glRotated(s / 5, 1, 0, 0);
    double v[12][3];
    v[0][0] = 0, v[0][1] = 0, v[0][2] = 1;
    // Ten points 36 degrees apart, alternately at z 0.5 (odd) and -0.5 (even), between the two
    // poles 0 and 11. Point 1 is about (0.81, 0.59, 0.5).
    for (int i = 1; i <= 10; ++i) {
        v[i][0] = std::cos(2 * std::numbers::pi * i / 10);
        v[i][1] = std::sin(2 * std::numbers::pi * i / 10);
        v[i][2] = i % 2 ? 0.5 : -0.5;
    }
    v[11][0] = 0, v[11][1] = 0, v[11][2] = -1;
    // The ring points lie about 1.118 from the centre, the poles 1. Scaled by 0.8 the farthest is
    // about 0.894, so no rotation pushes the ball out of the visible cube.
    for (auto &b : v)
        for (double &k : b) k *= 0.8;
    // Five triangles around pole 0, ten in the belt and five around pole 11. The order of the
    // indices in a triple sets both the side that culling keeps and the direction of the normal,
    // so swapping two of them turns the face over.
    static const int troj[20][3] = {{0, 3, 1},  {0, 5, 3},  {0, 7, 5},  {0, 9, 7},   {0, 1, 9},  {1, 3, 2},   {3, 5, 4},
                                    {5, 7, 6},  {7, 9, 8},  {9, 1, 10}, {4, 2, 3},   {6, 4, 5},  {8, 6, 7},   {10, 8, 9},
                                    {2, 10, 1}, {11, 2, 4}, {11, 4, 6}, {11, 6, 8},  {11, 8, 10}, {11, 10, 2}};
    for (const auto &t : troj) {
        const double *a = v[t[0]], *b = v[t[1]], *c = v[t[2]];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of two edges is perpendicular to the face. One normal for the whole
        // triangle gives flat shading; the length test avoids dividing by zero.
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double d = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (d > 0)
            for (double &k : n) k /= d;
        glNormal3dv(n);
        // Outlines lie a little nearer than the faces, so they are never hidden by them.
        glDepthRange(0, 1);
        glColor3ub(128, 255, 128);
        glBegin(GL_TRIANGLES);
        glVertex3dv(a), glVertex3dv(b), glVertex3dv(c);
        glEnd();
        // A depth of 0.5 becomes 0.45 in this range, so the outline passes the depth test against
        // its own face.
        glDepthRange(0, 0.9);
        glColor3ub(64, 128, 64);
        glBegin(GL_LINE_STRIP);
        glVertex3dv(a), glVertex3dv(b), glVertex3dv(c), glVertex3dv(a);
        glEnd();
    }
    glFinish();
    // The pixels are read back while the context is still current and the framebuffer bound.
    fOpenGlObraz = fOpenGlFbo->toImage();
    fOpenGlFbo->release();
}

void tInformaceOPocitaci::OpenGlDeinicializace() {
    // The order matters: the framebuffer goes while its context is current, then the context, and
    // the surface last. The resets after the block also cover a context that cannot be made
    // current, and repeated calls do no harm. The last picture and the step number are kept.
    if (fOpenGlContext && fOpenGlPovrch && fOpenGlContext->makeCurrent(fOpenGlPovrch.get())) {
        fOpenGlFbo.reset();
        fOpenGlContext->doneCurrent();
    }
    fOpenGlFbo.reset();
    fOpenGlContext.reset();
    fOpenGlPovrch.reset();
}

// ---------------------------------------------------------------------------------------------
// The painter drawing

void tInformaceOPocitaci::Direct2DInicializace(QSize velikost) {
    // The size is stored as given, even an empty one, which Direct2DKrok then declines to draw.
    // The trial picture is at least 1 by 1, so an empty size does not count as missing support.
    fDirect2DRect = velikost;
    fDirect2DPodporovano = false;
    // The painter draws wherever there is memory for the picture.
    QImage zkouska(std::max(velikost.width(), 1), std::max(velikost.height(), 1), QImage::Format_ARGB32_Premultiplied);
    if (zkouska.isNull()) return;
    fDirect2DZapnuto = true;
    fDirect2DPodporovano = true;
    fDirectXVerze = u"QPainter %1"_s.arg(QString::fromLatin1(qVersion()));
}

void tInformaceOPocitaci::Direct2DKrok() {
    if (!fDirect2DZapnuto) return;
    const int n = fDirect2DRect.width(), h = fDirect2DRect.height();
    if (n <= 0 || h <= 0) return;
    // Seeded with the state saved by the previous step, so the series goes on where that step's
    // first draw left it instead of starting anew.
    tNahodnaRada rada{fDirect2DKrok};
    fDirect2DHodnoty.assign(size_t(n), 0.0);
    fDirect2DHodnoty[0] = fDirect2DStart;
    for (int i = 1; i < n; ++i) {
        // A random walk held between 0 and 1. A draw of 0.5 leaves the value unchanged (0.5 / 32 =
        // 1 / 64), and a draw of 1 raises it by 1 / 64.
        fDirect2DHodnoty[size_t(i)] = std::clamp(fDirect2DHodnoty[size_t(i - 1)] + rada.Dalsi() / 32 - 1.0 / 64, 0.0, 1.0);
        if (i == 1) {
            // The next step starts here: the same line one pixel to the left, one value longer.
            fDirect2DStart = fDirect2DHodnoty[1];
            // The state after the first draw is saved, so values a, b, c, d in this step become b,
            // c, d and a new one in the next, and the line appears to scroll left.
            fDirect2DKrok = rada.Stav;
        }
    }
    fDirect2DObraz = QImage(n, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the background must be filled before drawing.
    fDirect2DObraz.fill(Qt::black);
    QPainter p(&fDirect2DObraz);
    p.setPen(QPen(QColor(0x80, 0xFF, 0x80), 2));
    QPainterPath cara;
    // The values are scaled by the height, and y grows downwards, so 0 lies at the top edge.
    cara.moveTo(0, h * fDirect2DHodnoty[0]);
    for (int i = 1; i < n; ++i) cara.lineTo(i, h * fDirect2DHodnoty[size_t(i)]);
    p.drawPath(cara);
}

void tInformaceOPocitaci::Direct2DDeinicializace() {
    // The start value and the state of the series are kept, so the line continues after another
    // initialisation.
    fDirect2DZapnuto = false;
    fDirect2DObraz = QImage();
}

// ---------------------------------------------------------------------------------------------
// The schedule

void tInformaceOPocitaciNastaveni::NactiNastaveni(const QByteArray &data) {
    Clear();
    // Shorter data leaves the cleared schedule; bytes after the sixth are ignored.
    if (data.size() < 6) return;
    // Two bytes, the low one first: E8 07 is 232 + 7 * 256 = 2024. The cast to uint8_t keeps bytes
    // from 0x80 up from turning negative.
    auto slovo = [&data](int i) { return int(uint8_t(data[i])) | (int(uint8_t(data[i + 1])) << 8); };
    const QDate d(slovo(0), slovo(2), slovo(4));
    // Numbers that form no real date, such as month 13, also leave the cleared schedule.
    if (d.isValid()) fPristiOdeslani = d;
}

void tInformaceOPocitaciNastaveni::NactiNastaveni(const QString &soubor) {
    // Cleared before the file is opened, so a missing or unreadable file does not leave the old
    // date in place.
    Clear();
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return;
    NactiNastaveni(f.read(6));
}

QByteArray tInformaceOPocitaciNastaveni::Data() const {
    // A null date is the long-past day the schedule starts from.
    const QDate d = fPristiOdeslani.isValid() ? fPristiOdeslani : QDate(1899, 12, 30);
    QByteArray b;
    // Year, month and day in the order and byte layout NactiNastaveni reads. The default day 30
    // December 1899 becomes 6B 07 0C 00 1E 00.
    for (int v : {d.year(), d.month(), d.day()}) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}

void tInformaceOPocitaciNastaveni::ZapisNastaveni(const QString &soubor) const {
    const QByteArray b = Data();
    UNI::NahradSouborBezpecne(soubor, [&b](TStream &s) { s.WriteBuffer(b.constData(), b.size()); }, false);
}
