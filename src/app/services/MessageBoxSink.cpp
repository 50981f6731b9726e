#include "app/services/MessageBoxSink.h"

#include "input/ModalDialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString lines(const std::string &text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

void MessageBoxSink::show(Kind kind, const std::string &text)
{
    const auto icon = kind == Kind::Error     ? QMessageBox::Critical
                      : kind == Kind::Warning ? QMessageBox::Warning
                                              : QMessageBox::Information;
    const QString caption = kind == Kind::Error     ? QCoreApplication::translate("MessageBoxSink", "Error")
                            : kind == Kind::Warning ? QCoreApplication::translate("MessageBoxSink", "Warning")
                                                    : QCoreApplication::translate("MessageBoxSink", "Information");
    QMessageBox box(icon, caption, lines(text), QMessageBox::Ok, m_parent);
    box.setDefaultButton(QMessageBox::Ok);
    KeepAboveStayOnTopWindows(box);
    box.exec();
}

MessageSink::Answer MessageBoxSink::askSaveDiscardCancel(const std::string &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zentavo"), lines(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    // The desktop's own words for these buttons vary ("Close without Saving"); the question names them.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("MessageBoxSink", "Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("MessageBoxSink", "Discard"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MessageBoxSink", "Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    KeepAboveStayOnTopWindows(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}
