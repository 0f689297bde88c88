#pragma once
// The layer box of the main window: a drop-down list that draws its own items. An item's
// text is the layer name, the character 0x01, three flag characters (0x01 true, 0x02 false)
// for visible, locked and asleep, and the colour-distinction index as two hexadecimal digits
// (255: none); its data is the layer's number in the project.
#include <QComboBox>
#include <QString>
#include <functional>

class QPainter;
class QPalette;

struct tPolozkaVrstvy {
    QString Nazev;
    bool Viditelna = true;
    bool Zamcena = false;
    bool Uspana = false;
    int Barva = 255;  // palette index of the colour distinction; 255: none

    bool Barevna() const { return Barva >= 0 && Barva < 255; }
};

namespace BoxVrstev {
// The item text of a layer.
QString Text(const tPolozkaVrstvy &v);
// An item text split up; a text without the suffix (or with a damaged one) is a visible,
// unlocked, awake layer without colour.
tPolozkaVrstvy Rozloz(const QString &text);
// Rows the open list shows: the free height below the box less 2, over the item height,
// kept within 15..200.
int PocetRadku(int volnaVyska, int vyskaPolozky);
// Width of the open list: the widest name plus 12 (plus the item height with coloured
// layers), the scroll bar when not every item fits, twice the larger of the picture width
// and the item height, and 2; never narrower than the box nor wider than half the screen.
int SirkaSeznamu(int nejsirsiNazev, int vyskaPolozky, bool barevne, bool posuvnik, int sirkaPosuvniku,
                 int sirkaObrazku, int sirkaBoxu, int sirkaPlochy);
// Width of the eye and lock pictures.
constexpr int kSirkaObrazku = 16;
// Draws one item into r: in the list (vSeznamu) with its colour square when barevne is set
// and on the window background unless it is the chosen row; in the box itself with a small
// triangle in the layer's colour at the lower left corner.
void Kresli(QPainter &p, const QRect &r, const tPolozkaVrstvy &v, bool vSeznamu, bool vybrana, bool barevne,
            const QPalette &paleta);
} // namespace BoxVrstev

class TBoxVrstev : public QComboBox {
public:
    explicit TBoxVrstev(QWidget *parent = nullptr);
    // Called when the list opens (before) and closes (after).
    std::function<void()> PriRozbaleni, PriSbaleni;
    // True when some layer has a colour distinction (the box's tag).
    bool Barevne() const { return property("tag").toInt() == 1; }
    int VyskaPolozky() const;
    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent *e) override;
};
