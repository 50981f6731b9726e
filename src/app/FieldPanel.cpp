#include "app/FieldPanel.h"

#include "field/FieldReadout.h"
#include "field/GravitationalField.h"
#include "render/Viewport2D.h"

#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <cmath>

namespace {

// The readout box: read-only, fixed-width text, no scroll bars; a click on it hides it.
class ReadoutMemo : public QPlainTextEdit {
public:
    explicit ReadoutMemo(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("MemoField"));
        setReadOnly(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Courier New where it is installed, else the system's fixed-width font.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFamilies({QStringLiteral("Courier New"), font.family()});
        font.setPointSize(14);
        setFont(font);
        document()->setDocumentMargin(2);
        auto *opacity = new QGraphicsOpacityEffect(this);
        opacity->setOpacity(0.8);
        setGraphicsEffect(opacity);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent *) override { hide(); }
};

} // namespace

FieldPanel::FieldPanel(TViewport2D &fieldViewport, NumberLocale locale, QWidget *parent)
    : QWidget(parent)
    , m_viewport(fieldViewport)
    , m_locale(locale)
    , m_memo(new ReadoutMemo(this))
{
    setObjectName(QStringLiteral("PanelField"));
    resize(static_cast<int>(fieldViewport.width()), static_cast<int>(fieldViewport.height()));
}

void FieldPanel::drawField(const TViewport2D &mainViewport, const TCelObjCollection &collection)
{
    m_memo->hide();
    DrawGravitationalField(m_viewport, mainViewport, collection);
    m_model = FieldModelOf(collection, mainViewport.BodyImages, m_viewport.width(), m_viewport.height());
    m_options = collection.Options;
    update();
}

void FieldPanel::clear()
{
    m_memo->hide();
    m_model = FieldModel();
    m_viewport.SetBackground(false);
    update();
}

void FieldPanel::ViewportMouseDown(QPointF p)
{
    m_memo->hide();
    const FieldReadout readout =
        FieldReadoutAt(m_model, m_options, {static_cast<float>(p.x()), static_cast<float>(p.y())}, m_locale);
    if (!readout.shown)
        return;
    QStringList lines;
    for (const auto &line : readout.lines)
        lines << QString::fromStdString(line);
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    m_memo->setGeometry(static_cast<int>(std::lround(readout.place.x)), static_cast<int>(std::lround(readout.place.y)),
                        static_cast<int>(readout.place.width), static_cast<int>(readout.place.height));
    m_memo->show();
    m_memo->raise();
}

void FieldPanel::MemoFieldClick() { m_memo->hide(); }

void FieldPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_viewport.ComposeView());
}

void FieldPanel::mousePressEvent(QMouseEvent *event) { ViewportMouseDown(event->position()); }

void FieldPanel::resizeEvent(QResizeEvent *)
{
    // The view fills the panel; its picture follows at the next drawing.
    m_viewport.setSize(static_cast<float>(width()), static_cast<float>(height()));
}
