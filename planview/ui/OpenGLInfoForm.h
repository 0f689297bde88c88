#pragma once
// "Informace o OpenGL zobrazení": what OpenGL implementation a 3D window draws with. A window
// without OpenGL opens it without a description and it says so.
#include <QDialog>

#include "canvas/gl/D3.h"

class QLabel;
class QComboBox;
class QCheckBox;
class QGroupBox;

class TOpenGLInfoForm : public QDialog {
public:
    explicit TOpenGLInfoForm(QWidget *parent = nullptr);
    void Nastav(const tOpenGlInfo &info);
    bool Nastaveno() const { return fNastaveno; }

    QLabel *eVerze, *eVendor, *eRenderer, *eVerzeGLSL, *eSeznamGLSL, *eColorBit, *eDepthBit, *eStencilBit, *ePBuffer;
    QLabel *ChybaGL;
    QComboBox *eZpusob;
    QCheckBox *eDoubleBuffer, *eGeneric, *eGenericAccelerated;
    QGroupBox *GroupBox1;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool fNastaveno = false;
};
