#include "core/ui/SeznamObrazku.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

QSize VelikostProPpi(QSize zaklad, int ppi) {
    auto muldiv = [ppi](int v) { return int((int64_t(v) * ppi + 48) / 96); };
    return {muldiv(zaklad.width()), muldiv(zaklad.height())};
}

QImage UpravVelikostObrazku(const QImage &zaklad, int ppi, bool vynutit) {
    if (ppi <= 96 || zaklad.isNull()) return zaklad;
    const QSize nova = VelikostProPpi(zaklad.size(), ppi);
    if (ppi * 100 / 96 < 130 && !vynutit) {
        // Slightly larger cells keep the picture's own pixels: resampling by 1.25 blurs it.
        QImage v(nova, QImage::Format_ARGB32_Premultiplied);
        v.fill(Qt::transparent);
        QPainter p(&v);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage((nova.width() - zaklad.width()) / 2, (nova.height() - zaklad.height()) / 2, zaklad);
        return v;
    }
    return zaklad.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(nova, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {
QImage VykresliSvg(const QString &svg, QSize velikost) {
    QImage v(velikost, QImage::Format_ARGB32_Premultiplied);
    v.fill(Qt::transparent);
    QSvgRenderer r(svg);
    if (r.isValid()) {
        QPainter p(&v);
        r.render(&p, QRectF(QPointF(0, 0), QSizeF(velikost)));
    }
    return v;
}
} // namespace

int tSeznamObrazku::Pridej(const QImage &obrazek) {
    QImage o = obrazek.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!o.isNull() && o.size() != fVelikost) o = o.scaled(fVelikost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (o.isNull()) {
        o = QImage(fVelikost, QImage::Format_ARGB32_Premultiplied);
        o.fill(Qt::transparent);
    }
    fObrazky.push_back({o, QString()});
    return Pocet() - 1;
}

int tSeznamObrazku::PridejSvg(const QString &soubor) {
    fObrazky.push_back({VykresliSvg(soubor, fVelikost), soubor});
    return Pocet() - 1;
}

void tSeznamObrazku::PridejPas(const QImage &pas) {
    if (fVelikost.width() <= 0) return;
    for (int x = 0; x + fVelikost.width() <= pas.width(); x += fVelikost.width())
        Pridej(pas.copy(x, 0, fVelikost.width(), fVelikost.height()));
}

QImage tSeznamObrazku::ObrazekPolozky(const tPolozka &p, QSize velikost, bool vynutit, int ppi) {
    if (!p.Svg.isEmpty() && ppi > 96) return VykresliSvg(p.Svg, VelikostProPpi(velikost, ppi));
    if (p.Kresli && ppi > 96) return p.Kresli(VelikostProPpi(velikost, ppi));
    return UpravVelikostObrazku(p.Obrazek, ppi, vynutit);
}

QImage tSeznamObrazku::Obrazek(int index, int ppi) const {
    if (index < 0 || index >= Pocet()) return {};
    return ObrazekPolozky(fObrazky[size_t(index)], fVelikost, fVynutit, ppi);
}

class tIkonaSeznamu : public QIconEngine {
public:
    // The icon keeps its own (shared) copy of the picture: it may outlive the list.
    tIkonaSeznamu(tSeznamObrazku::tPolozka p, QSize velikost, bool vynutit)
        : fPolozka(std::move(p)), fVelikost(velikost), fVynutit(vynutit) {}
    QIconEngine *clone() const override { return new tIkonaSeznamu(*this); }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // A tool button asks again on every repaint, and each change of an action's state
        // repaints it: an SVG picture would be read and drawn anew each time.
        for (const tHotova &h : fHotove)
            if (h.Velikost == size && h.Rezim == mode && h.Meritko == scale) return h.Pixmapa;
        QPixmap p = Vytvor(size, mode, scale);
        if (fHotove.size() >= kNejvicHotovych) fHotove.erase(fHotove.begin());
        fHotove.push_back({size, mode, scale, p});
        return p;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap p = scaledPixmap(rect.size() * dpr, mode, state, dpr);
        painter->drawPixmap(rect, p);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    void virtual_hook(int id, void *data) override {
        // QIcon asks for a scaled pixmap with the size already in device pixels; the default
        // hook would scale it once more.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto &arg = *static_cast<QIconEngine::ScaledPixmapArgument *>(data);
            arg.pixmap = scaledPixmap(arg.size, arg.mode, arg.state, arg.scale);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QPixmap Vytvor(const QSize &size, QIcon::Mode mode, qreal scale) const {
        // The density the cell is asked at: the asked size (in device pixels, the scale is
        // already in it) against the list's 96-ppi size.
        const QSize z = fVelikost;
        const double pomer =
            z.width() > 0 && z.height() > 0 ? std::max(double(size.width()) / z.width(), double(size.height()) / z.height()) : 1;
        const int ppi = int(std::lround(96 * pomer));
        QImage o = tSeznamObrazku::ObrazekPolozky(fPolozka, fVelikost, fVynutit, ppi);
        if (o.isNull()) return {};
        if (mode == QIcon::Disabled) {
            // Grey and faint, as disabled pictures are everywhere.
            QImage s = o.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < s.height(); ++y) {
                auto *r = reinterpret_cast<QRgb *>(s.scanLine(y));
                for (int x = 0; x < s.width(); ++x) {
                    const int g = qGray(r[x]);
                    r[x] = qRgba(g, g, g, qAlpha(r[x]) / 2);
                }
            }
            o = s;
        }
        QPixmap p = QPixmap::fromImage(o);
        p.setDevicePixelRatio(scale);
        return p;
    }

    // The pictures made for the sizes, modes and scales asked for lately: a screen asks for
    // few of them.
    struct tHotova {
        QSize Velikost;
        QIcon::Mode Rezim;
        qreal Meritko;
        QPixmap Pixmapa;
    };
    static constexpr size_t kNejvicHotovych = 8;
    tSeznamObrazku::tPolozka fPolozka;
    QSize fVelikost;
    bool fVynutit;
    std::vector<tHotova> fHotove;
};

QIcon tSeznamObrazku::Ikona(int index) const {
    if (index < 0 || index >= Pocet()) return {};
    return QIcon(new tIkonaSeznamu(fObrazky[size_t(index)], fVelikost, fVynutit));
}

QIcon tSeznamObrazku::IkonaKreslena(QSize velikost, tKresleni kresli) {
    if (!kresli || velikost.isEmpty()) return {};
    QImage zaklad = kresli(velikost);
    return QIcon(new tIkonaSeznamu({std::move(zaklad), QString(), std::move(kresli)}, velikost, false));
}
