#pragma once

// The demo store's catalogue: what it sells, at what price, and the names in the app's
// other languages.

#include <span>

struct CatalogueEntry
{
    const char *name;
    const char *nameEn;
    const char *size;
    int price;
    const char *category;
};

// What a small Seoul mart keeps on its shelves, at 2026 shelf prices.
std::span<const CatalogueEntry> demoCatalogue();
