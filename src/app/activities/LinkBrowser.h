#pragma once

#include <QTextBrowser>

// A page viewer that follows no link of its own and reports each clicked link as the page wrote it. The
// browser's own report comes resolved against the page, with the scheme in lower case, which hides what the
// program's rules read: a written "file:" address or an "HTTP://" prefix. Mouse and keyboard (Enter on a
// link reached with Tab) both activate links.
class LinkBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit LinkBrowser(QWidget *parent = nullptr);

signals:
    // target is the link's href text, unresolved.
    void linkClicked(const QString &target);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString linkUnderCursor() const;

    QString m_activated;  // the href of the link the event being handled may activate
};
