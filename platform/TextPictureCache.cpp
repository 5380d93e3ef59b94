#include "TextPictureCache.h"

#include <QHash>

namespace {

// Up to this em size the toolkit draws glyphs from its own cache.
constexpr int kToolkitCachedEmPixels = 64;
// Enough for every text and digit strip of a large message; beyond it the cache starts afresh.
constexpr qsizetype kMaxPictures = 512;
constexpr qint64 kMaxPixels = 8 << 20;

struct Store
{
    QHash<TextPictureCache::Key, QImage> pictures;
    qint64 pixels = 0;
};

Store& TheStore()
{
    static Store store;
    return store;
}

} // namespace

size_t qHash(const TextPictureCache::Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.textColor, key.background.value_or(0x01000000u), key.x, key.y,
        key.width, key.height, key.blank);
}

bool TextPictureCache::Keeps(const MappedFont& mapped)
{
    return mapped.font.pixelSize() > kToolkitCachedEmPixels;
}

const QImage* TextPictureCache::Find(const Key& key)
{
    const Store& store = TheStore();
    const auto found = store.pictures.constFind(key);
    return found == store.pictures.constEnd() ? nullptr : &*found;
}

void TextPictureCache::Keep(Key key, const QImage& picture)
{
    Store& store = TheStore();
    if (store.pictures.size() >= kMaxPictures || store.pixels >= kMaxPixels) {
        store.pictures.clear();
        store.pixels = 0;
    }
    store.pixels += qint64 { picture.width() } * picture.height();
    store.pictures.insert(std::move(key), picture);
}
