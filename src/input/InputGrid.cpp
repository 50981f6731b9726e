#include "input/InputGrid.h"

#include "core/GraphRecording.h"
#include "core/UserText.h"
#include "input/BodyPictures.h"
#include "input/CellSpeech.h"
#include "input/ColourPicker.h"
#include "input/GridDelegate.h"
#include "input/SolarSystemData.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

// A column's heading in English and its width in pixels at the normal text size; a longer translated
// heading widens its column.
struct ColumnLook {
    const char *heading;
    int width;
};

constexpr std::array<ColumnLook, TMyGrid::ColumnTotal> Columns{{
    {"", 34},
    {QT_TRANSLATE_NOOP("TMyGrid", "Name"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "m (kg)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "r(km)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "Col"), 34},
    {QT_TRANSLATE_NOOP("TMyGrid", "x (km)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "y (km)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "z (km)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "vx (m/s)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "vy (m/s)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "vz (m/s)"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "Scale"), 55},
    {QT_TRANSLATE_NOOP("TMyGrid", "C"), 24},
}};

struct TextColumn {
    int col;
    std::string TCelObjData::*field;
};

constexpr std::array<TextColumn, 10> TextColumns{{
    {TMyGrid::NameCol, &TCelObjData::aName},
    {TMyGrid::MassCol, &TCelObjData::aMass},
    {TMyGrid::RadiusCol, &TCelObjData::aRadius},
    {TMyGrid::PosXCol, &TCelObjData::aPosx},
    {TMyGrid::PosYCol, &TCelObjData::aPosy},
    {TMyGrid::PosZCol, &TCelObjData::aPosz},
    {TMyGrid::VelXCol, &TCelObjData::aVelocityx},
    {TMyGrid::VelYCol, &TCelObjData::aVelocityy},
    {TMyGrid::VelZCol, &TCelObjData::aVelocityz},
    {TMyGrid::ScaleCol, &TCelObjData::aImageScale},
}};

constexpr int HeaderFontPixels = 11;
constexpr int BodyFontPixels = 12;

TCelObjData freshRow()
{
    TCelObjData row;
    row.aPosx = row.aPosy = row.aPosz = "0";
    row.aVelocityx = row.aVelocityy = row.aVelocityz = "0";
    row.aImageScale = "1";
    row.aColor = TMyGrid::FreshRowColor;
    return row;
}

NumberLocale systemNumberLocale()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? NumberLocale::comma() : NumberLocale::point();
}

// The checked button of an exclusive group, or an auto-exclusive one, cannot be unchecked directly.
void uncheckRadio(QRadioButton *button)
{
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (group)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(exclusive);
}

// A cell that tells a screen reader its body and column (see SpokenCellText); the text follows the row's
// name, colour and mark as they change, because it is asked for only when wanted.
class SpokenItem : public QTableWidgetItem {
public:
    QVariant data(int role) const override
    {
        const auto *grid = static_cast<const TMyGrid *>(tableWidget());
        if (role != Qt::AccessibleTextRole || !grid)
            return QTableWidgetItem::data(role);
        const int r = row();
        const QRadioButton *radio = grid->centralBodyButton(r);
        return QString::fromStdString(SpokenCellText({column(), r, grid->cellText(r, TMyGrid::NameCol).toStdString(),
                                                      text().toStdString(), grid->cellColor(r),
                                                      radio && radio->isChecked(), !grid->picture(r).isNull()}));
    }
};

}  // namespace

TMyGrid::TMyGrid(QWidget *parent, const QString &objectsFolder)
    : QTableWidget(parent),
      m_delegate(new GridDelegate(this)),
      m_centralGroup(new QButtonGroup(this)),
      m_locale(systemNumberLocale()),
      m_objectsFolder(objectsFolder.isEmpty() ? BodyPictures::defaultFolder() : objectsFolder)
{
    setItemDelegate(m_delegate);
    // The marks have no text of their own: a screen reader names them by their row, which a deletion moves.
    connect(this, &TMyGrid::heightChanged, this, [this] {
        for (int row = 0; row < rowCount(); ++row)
            if (QRadioButton *radio = centralBodyButton(row))
                radio->setAccessibleName(tr("Central body, row %1").arg(row + 1));
    });
    setUpColumns();
    setRowCountAndHeight(2);
    connect(m_delegate, &GridDelegate::colourEditorReady, this, &TMyGrid::colourEditorReady);
    connect(m_delegate, &GridDelegate::popupDismissedAt, this, &TMyGrid::editCellAfterPopup);
    connect(m_delegate, &GridDelegate::nameEntered, this, [this](const QModelIndex &index) {
        nameEditDone(index.row());
    });
    connect(m_delegate, &GridDelegate::colourChosen, this, [this](const QModelIndex &index) {
        colourEditDone(index.row());
    });
    connect(m_centralGroup, &QButtonGroup::buttonClicked, this, &TMyGrid::centralBodyClicked);
    connect(m_centralGroup, &QButtonGroup::buttonToggled, this, &TMyGrid::announceRowsChanged);
    connect(model(), &QAbstractItemModel::dataChanged, this, &TMyGrid::announceRowsChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TMyGrid::announceRowsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TMyGrid::announceRowsChanged);
    connect(qApp, &QApplication::focusChanged, this, &TMyGrid::focusChanged);
}

double TMyGrid::s_textScale = 1.0;

void TMyGrid::setTextScale(double scale) { s_textScale = scale > 0 ? scale : 1.0; }

int TMyGrid::scaledLength(int normalLength) { return std::max(1, int(std::lround(normalLength * s_textScale))); }

void TMyGrid::applyTextScale()
{
    QFont bodyFont = font();
    bodyFont.setPixelSize(scaledLength(BodyFontPixels));
    setFont(bodyFont);
    QFont headerFont = bodyFont;
    headerFont.setPixelSize(scaledLength(HeaderFontPixels));
    QHeaderView *header = horizontalHeader();
    header->setFont(headerFont);
    header->setFixedHeight(scaledRowHeight());
    const QFontMetrics headingMetrics(headerFont);
    const int headingMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int width = 0;
    for (int col = 0; col < ColumnTotal; ++col) {
        const int headingWidth = headingMetrics.horizontalAdvance(horizontalHeaderItem(col)->text()) + headingMargins;
        header->resizeSection(col, std::max(scaledLength(Columns[size_t(col)].width), headingWidth));
        width += header->sectionSize(col);
    }
    setFixedWidth(width);
    verticalHeader()->setDefaultSectionSize(scaledRowHeight());
    for (int row = 0; row < rowCount(); ++row)
        verticalHeader()->resizeSection(row, scaledRowHeight());
    setHeightToRows();
}

void TMyGrid::setHeightToRows()
{
    setFixedHeight(RowCount() * scaledRowHeight());
    emit heightChanged(height());
}

bool TMyGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        applyTextScale();
    return QTableWidget::event(event);
}

void TMyGrid::announceRowsChanged()
{
    if (m_rowsChangedPending)
        return;
    m_rowsChangedPending = true;
    QTimer::singleShot(0, this, [this] {
        m_rowsChangedPending = false;
        emit rowsChanged();
    });
}

TMyGrid::~TMyGrid()
{
    // The base destructors move the focus while they free the editors: this part must not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

void TMyGrid::setUpColumns()
{
    setColumnCount(ColumnTotal);
    QStringList headings;
    for (const ColumnLook &look : Columns)
        headings << tr(look.heading);
    setHorizontalHeaderLabels(headings);
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setSectionsClickable(false);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #87CEEB; color: black; border: none;"
                                         " border-right: 1px solid #6CA6CD; border-bottom: 1px solid #6CA6CD; }"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    applyTextScale();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setWordWrap(false);
    // A cell becomes current also when a row is deleted or a file is opened: only the user's click and keys
    // start an edit (see mousePressEvent and keyPressEvent).
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
}

void TMyGrid::initRow(int row)
{
    for (int col = 0; col < ColumnTotal; ++col) {
        auto *item = new SpokenItem;
        // The picture and the central mark are not text: Enter and Tab pass them by.
        if (col == PictureCol || col == CentralCol)
            item->setFlags(Qt::NoItemFlags);
        else
            item->setTextAlignment(col == NameCol ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, col, item);
    }
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *radio = new QRadioButton(holder);
    layout->addWidget(radio, 0, Qt::AlignCenter);
    m_centralGroup->addButton(radio);
    setCellWidget(row, CentralCol, holder);
    setRowData(row, freshRow());
}

void TMyGrid::releaseCentralMarks(int firstRow, int lastRow)
{
    // The view frees a removed row's cell widget only later; until then its button must not count. Closed
    // as the kept-open editor it is: on its own, the view would go on counting the freed widget's address
    // as kept open, and an editor the allocator later put there would never close.
    for (int row = firstRow; row <= lastRow; ++row) {
        if (QRadioButton *radio = centralBodyButton(row))
            m_centralGroup->removeButton(radio);
        QAbstractItemView::closePersistentEditor(model()->index(row, CentralCol));
    }
}

void TMyGrid::setRowCountAndHeight(int bodyRows)
{
    const int before = rowCount();
    releaseCentralMarks(bodyRows, before - 1);
    setRowCount(bodyRows);
    for (int row = before; row < bodyRows; ++row)
        initRow(row);
    setHeightToRows();
}

void TMyGrid::ResetGrid()
{
    setUpdatesEnabled(false);
    setRowCountAndHeight(0);
    setRowCountAndHeight(2);
    setUpdatesEnabled(true);
}

void TMyGrid::AddGridRow()
{
    if (rowCount() >= MaxNrRows)
        return;
    setRowCountAndHeight(rowCount() + 1);
}

void TMyGrid::DeleteGridRow()
{
    if (rowCount() <= 2)
        return;
    const int row = currentRow() >= 0 ? currentRow() : rowCount() - 1;
    releaseCentralMarks(row, row);
    removeRow(row);
    setHeightToRows();
}

bool TMyGrid::ARadioButtonChecked() const
{
    for (int row = 0; row < rowCount(); ++row)
        if (const QRadioButton *radio = centralBodyButton(row); radio && radio->isChecked())
            return true;
    return false;
}

void TMyGrid::ExitGrid()
{
    if (QComboBox *combo = m_linked.ComboBoxCelObj) {
        const int index = combo->currentIndex();
        combo->clear();
        combo->addItem(QString::fromStdString(UserText("CentralBodyChoice", CenterOfMassChoice)));
        for (int row = 0; row < rowCount(); ++row)
            if (!cellText(row, NameCol).isEmpty())
                combo->addItem(cellText(row, NameCol));
        combo->setCurrentIndex(index);
    }
    if (QCheckBox *graphs = m_linked.CbGraphs) {
        const GraphsCheckBoxState rule = GraphsCheckBoxRule(size_t(rowCount()), graphs->isChecked());
        graphs->setEnabled(rule.enabled);
        graphs->setChecked(rule.checked);
    }
    if (m_linked.CbField)
        m_linked.CbField->setEnabled(true);
}

bool TMyGrid::DisableFieldBtn()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (cellText(row, PosZCol) != QStringLiteral("0") || cellText(row, VelZCol) != QStringLiteral("0")) {
            if (m_linked.CbField)
                m_linked.CbField->setChecked(false);
            return true;
        }
    }
    return false;
}

TCelObjData TMyGrid::rowData(int row) const
{
    TCelObjData data;
    for (const TextColumn &column : TextColumns)
        data.*column.field = cellText(row, column.col).toStdString();
    data.aColor = cellColor(row);
    const QRadioButton *radio = centralBodyButton(row);
    data.aCentralBody = radio && radio->isChecked();
    return data;
}

void TMyGrid::setRowTexts(int row, const TCelObjData &data)
{
    for (const TextColumn &column : TextColumns)
        setCellText(row, column.col, QString::fromStdString(data.*column.field));
}

void TMyGrid::setRowData(int row, const TCelObjData &data)
{
    setRowTexts(row, data);
    setCellColor(row, data.aColor);
    if (QRadioButton *radio = centralBodyButton(row)) {
        if (data.aCentralBody)
            radio->setChecked(true);
        else if (radio->isChecked())
            uncheckRadio(radio);
    }
}

QString TMyGrid::cellText(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TMyGrid::setCellText(int row, int col, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, col))
        cell->setText(text);
}

QRgb TMyGrid::cellColor(int row) const
{
    const QTableWidgetItem *cell = item(row, ColorCol);
    return cell ? cell->data(Qt::BackgroundRole).value<QColor>().rgba() : FreshRowColor;
}

void TMyGrid::setCellColor(int row, QRgb color)
{
    if (QTableWidgetItem *cell = item(row, ColorCol))
        cell->setData(Qt::BackgroundRole, QColor::fromRgba(color));
}

QImage TMyGrid::picture(int row) const
{
    const QTableWidgetItem *cell = item(row, PictureCol);
    return cell ? cell->data(Qt::DecorationRole).value<QImage>() : QImage();
}

void TMyGrid::showPicture(int row, const QImage &image)
{
    if (QTableWidgetItem *cell = item(row, PictureCol))
        cell->setData(Qt::DecorationRole, image);
}

QRadioButton *TMyGrid::centralBodyButton(int row) const
{
    const QWidget *holder = cellWidget(row, CentralCol);
    return holder ? holder->findChild<QRadioButton *>() : nullptr;
}

void TMyGrid::FillRowFromPreset(int Row)
{
    TCelObjData data = rowData(Row);
    ::FillRowFromPreset(data);
    setRowData(Row, data);
}

void TMyGrid::centralBodyClicked()
{
    if (ARadioButtonChecked() && m_linked.RbCM)
        uncheckRadio(m_linked.RbCM);
}
