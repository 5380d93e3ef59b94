#pragma once

#include "CDravixDoc.h"

#include <QString>

#include <string>

// The message whose "1.VRX" is tests/fixtures/golden_message.VRX: root, two texts (styles 7 and
// 0), a counter at 101..181, a date/time group (year, literal, month, year digit), an image between
// the texts, a barcode, a rectangle and an expiry day. Its ids are those its lines give back.
void FillGoldenMessage(CDravixDoc& doc, const QString& imageSource);

QString FixturePath(const QString& name);
std::string FileBytes(const QString& path);
