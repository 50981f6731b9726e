#include "app/smallwindows/FormChooseBg.h"

#include "app/smallwindows/ChooserLayout.h"
#include "app/state/ProgramState.h"
#include "app/themes/ThemeLook.h"
#include "input/ModalDialogs.h"
#include "render/CoordinateAxes.h"
#include "render/DrawtoScreen.h"

#include <QPixmap>
#include <QToolButton>

namespace {

constexpr int ThumbnailMargin = 4;  // the button's frame around the picture

} // namespace

TFormBg::TFormBg(ProgramState &state, QWidget *mainWindow)
    : QDialog(mainWindow, ModalDialogFlags)
    , Layout1(new QWidget(this))
    , m_state(state)
{
    setObjectName(QStringLiteral("FormBg"));
    setWindowTitle(tr("Choose background"));
    Layout1->setObjectName(QStringLiteral("Layout1"));
    for (int nr = 1; nr <= BackgroundCount; ++nr) {
        auto *thumbnail = new QToolButton(Layout1);
        thumbnail->setObjectName(ThumbnailName(nr));
        thumbnail->setToolTip(tr("Star field %1").arg(nr));
        thumbnail->setAccessibleName(thumbnail->toolTip());
        connect(thumbnail, &QToolButton::clicked, this, [this, nr] { Image3Click(nr); });
        m_thumbnails[nr - 1] = thumbnail;
    }
}

void TFormBg::FormShow(const QPoint &topLeft, double mainViewportHeight)
{
    const ChooserGeometry geometry = ChooserGeometryFor(mainViewportHeight);
    m_scale = geometry.scale;
    for (int nr = 1; nr <= BackgroundCount; ++nr) {
        const QRect rect = ScaledRect(ThumbnailRect(nr), m_scale);
        m_thumbnails[nr - 1]->setGeometry(rect);
        m_thumbnails[nr - 1]->setIconSize(rect.size() - QSize(2 * ThumbnailMargin, 2 * ThumbnailMargin));
    }
    Layout1->setGeometry(QRect(QPoint(0, 0), geometry.windowSize));
    setFixedSize(geometry.windowSize);
    move(topLeft);
    ApplyThemeAt(*this, ThemedWindow::BackgroundChooser, ThemeMoment::Shown);
}

void TFormBg::showEvent(QShowEvent *event)
{
    // The twelve star fields are read once, when the chooser is first wanted.
    if (!m_thumbnailsLoaded)
        loadThumbnails();
    QDialog::showEvent(event);
}

void TFormBg::loadThumbnails()
{
    m_thumbnailsLoaded = true;
    const QSize size = ThumbnailRect(1).size();
    for (int nr = 1; nr <= BackgroundCount; ++nr) {
        const QImage picture =
            StarThumbnail(QImage(m_state.MainViewport.BackgroundFolder + QStringLiteral("/Starfield%1L.jpg").arg(nr)), size);
        QToolButton *thumbnail = m_thumbnails[nr - 1];
        thumbnail->setIcon(QPixmap::fromImage(picture));
        // A missing picture still leaves a button to click: the view then falls back to plain black.
        thumbnail->setText(picture.isNull() ? QString::number(nr) : QString());
    }
}

void TFormBg::Image3Click(int backgroundNr)
{
    ApplyChosenBackground(m_state.Camera, m_state.collection(), m_state.MainViewport, backgroundNr, m_state.locale);
    emit backgroundChosen(backgroundNr);
    accept();
}

void ApplyChosenBackground(const TCamera2D &camera, TCelObjCollection &collection, TViewport2D &viewport,
                           int backgroundNr, NumberLocale locale)
{
    const TCollectionOptions &options = collection.Options;
    viewport.BackgroundFileNr = backgroundNr;
    viewport.SetBackground(true);
    if (options.ShowTrails)
        RedrawViewport(camera, collection, viewport);
    if (options.ShowAxes)
        StartDrawAxes(camera, collection, viewport, locale);
}
