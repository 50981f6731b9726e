#include "app/field/FieldPanel.h"

#include "field/FieldReadout.h"
#include "field/GravitationalField.h"
#include "render/Viewport2D.h"

#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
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

FieldPanel::~FieldPanel() { stopTracing(); }

void FieldPanel::drawField(const TViewport2D &mainViewport, const TCamera2D &camera,
                           const TCelObjCollection &collection)
{
    m_memo->hide();
    stopTracing();
    m_bodies = FieldBodiesFromAbove(camera, collection, mainViewport.BodyImages, m_viewport.width(),
                                    m_viewport.height());
    m_options = collection.Options;
    PaintGravitationalField(m_viewport, FieldDrawing(), m_bodies.images);
    update();
    setCursor(Qt::BusyCursor);
    const int number = ++m_drawingNumber;
    m_tracer = std::jthread([this, number, model = m_bodies.model, options = m_options](std::stop_token stop) {
        m_traced = TraceGravitationalField(model, options, stop);
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(this, [this, number] { linesTraced(number); }, Qt::QueuedConnection);
    });
}

void FieldPanel::linesTraced(int drawingNumber)
{
    // Lines of a drawing stopped since are not this one's.
    if (drawingNumber == m_drawingNumber)
        finishDrawing();
}

void FieldPanel::finishDrawing()
{
    if (!m_tracer.joinable())
        return;
    m_tracer.join();
    PaintGravitationalField(m_viewport, *m_traced, m_bodies.images);
    m_traced.reset();
    unsetCursor();
    update();
}

void FieldPanel::stopTracing()
{
    if (m_tracer.joinable()) {
        m_tracer.request_stop();
        m_tracer.join();
    }
    m_traced.reset();
    unsetCursor();
}

void FieldPanel::clear()
{
    m_memo->hide();
    stopTracing();
    m_bodies = FieldBodies();
    m_options = TCollectionOptions();
    m_viewport.SetBackground(false);
    update();
}

void FieldPanel::ViewportMouseDown(QPointF p)
{
    m_memo->hide();
    const auto lines =
        FieldReadoutAt(m_bodies.model, m_options, {static_cast<float>(p.x()), static_cast<float>(p.y())}, m_locale);
    if (lines.empty())
        return;
    QStringList texts;
    for (const auto &line : lines)
        texts << QString::fromStdString(line);
    m_memo->setPlainText(texts.join(QLatin1Char('\n')));
    const QSizeF size = memoSize(texts);
    const MemoFieldPlace place = PlaceMemoField({static_cast<float>(p.x()), static_cast<float>(p.y())},
                                                m_viewport.width(), m_viewport.height(),
                                                static_cast<float>(size.width()), static_cast<float>(size.height()));
    m_memo->setGeometry(QRectF(place.x, place.y, place.width, place.height).toRect());
    m_memo->show();
    m_memo->raise();
}

QSizeF FieldPanel::memoSize(const QStringList &lines) const
{
    // Every line whole in the memo's font, however large it turns out on this system.
    const QFontMetricsF metrics(m_memo->font());
    const qreal chrome = 2 * (m_memo->frameWidth() + m_memo->document()->documentMargin()) + 2;
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {std::max<qreal>(MemoFieldWidth, std::ceil(widest + chrome)),
            std::max<qreal>(MemoFieldHeight(static_cast<int>(lines.size())),
                            std::ceil(metrics.lineSpacing() * lines.size() + chrome))};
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
