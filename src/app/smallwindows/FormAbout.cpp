#include "app/smallwindows/FormAbout.h"

#include "app/services/URLOpen.h"
#include "app/smallwindows/AboutSettings.h"
#include "app/themes/ThemeLook.h"
#include "app/widgets/Pictures.h"
#include "core/Version.h"
#include "input/ModalDialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize PictureSize(265, 249);

QLabel *label(const QString &text, int pointSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

QPixmap aboutPicture()
{
    QPixmap picture = ProgramPicture(QStringLiteral("Zentavo"));
    if (picture.isNull())
        picture = ProgramPicture(QStringLiteral("Splash"));
    return picture.isNull() ? picture : picture.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TAboutForm::TAboutForm(const QUrl &makerAddress, QWidget *mainWindow)
    : QDialog(mainWindow, ModalDialogFlags)
    , Picture(new QLabel(this))
    , Label1(label(QStringLiteral("Zentavo"), 30, this))
    , Label2(label(tr("ver. %1").arg(QLatin1String(VersionText)), 16, this))
    , Label4(label(QString(), 15, this))
    , Button1(new QPushButton(tr("OK"), this))
    , m_makerAddress(makerAddress)
{
    setObjectName(QStringLiteral("AboutForm"));
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Rectangle1"));
    panel->setStyleSheet(QStringLiteral("#Rectangle1 { background: #A39F9F; border-radius: 10px; }"));
    Picture->setFixedSize(PictureSize);
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setPixmap(aboutPicture());
    Label1->setStyleSheet(QStringLiteral("color: #C904A7; font-family: \"Arial Rounded MT\", \"DejaVu Sans\";"));
    Label2->setStyleSheet(QStringLiteral("color: black;"));
    Label4->setVisible(m_makerAddress.isValid());
    // The link takes the theme's link colour (blue in the default look).
    Label4->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2;\">%3</a>")
                        .arg(m_makerAddress.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                             ThemeLinkColor(CurrentTheme()).name(),
                             m_makerAddress.toDisplayString().toHtmlEscaped()));
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label4, &QLabel::linkActivated, this, &TAboutForm::Label4Click);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);

    auto *texts = new QVBoxLayout;
    texts->addStretch();
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addStretch();
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(25, 25, 25, 25);
    panelLayout->setSpacing(25);
    panelLayout->addWidget(Picture);
    panelLayout->addLayout(texts);
    auto *layout = new QGridLayout(this);
    layout->addWidget(panel, 0, 0, 1, 2);
    layout->addWidget(Label4, 1, 0);
    layout->addWidget(Button1, 1, 1, Qt::AlignRight);
    FormCreate(mainWindow);
}

void TAboutForm::FormCreate(QWidget *mainWindow)
{
    setWindowTitle(tr("About Zentavo"));
    ApplyThemeAt(*this, ThemedWindow::About, ThemeMoment::Created);
    adjustSize();
    setFixedSize(size());
    if (mainWindow) {
        const QRect main = mainWindow->geometry();
        move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
    }
    Button1->setFocus();
}

void TAboutForm::Button1Click() { close(); }

void TAboutForm::Label4Click() { TUrlOpen::Open(m_makerAddress.toString(QUrl::FullyEncoded)); }

void MnAboutClick(QWidget *mainWindow)
{
    TAboutForm about(MakerAddressFrom(AboutSettingsFile()), mainWindow);
    about.exec();
}
