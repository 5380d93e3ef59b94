#pragma once

#include <QString>

#include <functional>

class CMenu;
class QMenu;

// Fills a toolkit menu from a menu model: each item's action carries its command id as data.
// beforeShow runs on every popup as it opens, so the model can be brought up to date first.
void FillQtMenu(QMenu& target, CMenu& menu, const std::function<void(CMenu&)>& beforeShow);

// The text a menu bar shows for a caption. An empty caption still gets a narrow blank slot, as
// the platform's menu bar gives it, so that its popup can be opened.
QString MenuBarCaption(const QString& caption);
