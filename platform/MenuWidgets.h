#pragma once

#include <functional>

class CMenu;
class QMenu;

// Fills a toolkit menu from a menu model: each item's action carries its command id as data.
// beforeShow runs on every popup as it opens, so the model can be brought up to date first.
void FillQtMenu(QMenu& target, CMenu& menu, const std::function<void(CMenu&)>& beforeShow);
