"""Writes the loot catalogue: the name, rarity and icon of every tuning variant."""

import json

from modeling import ASSETS

from .tuning import COMMON, PAINT_SLOTS, PART_SLOTS, WHEEL_VARIANTS, Variant

STOCK_PART = Variant("stock", "Stock", COMMON, None)


def _entries(slots, has_icons):
    return [
        {
            "id": f"{slot}_{variant.key}",
            "description": variant.description,
            "rarity": variant.rarity,
            "IsIconFullFillElement": False,
            "icon": f"parts/{slot}_{variant.key}" if has_icons else "",
        }
        for slot, variants in slots.items()
        for variant in variants
    ]


def save():
    parts = {"wheels": WHEEL_VARIANTS} | PART_SLOTS
    catalogue = {
        "PaintsColor": [
            {"id": f"{slot}_{variant.key}", "color": variant.look}
            for slot, variants in PAINT_SLOTS.items()
            for variant in variants
        ],
        "Paints": _entries(PAINT_SLOTS, has_icons=False),
        "Data": _entries(
            {slot: (STOCK_PART, *each) for slot, each in parts.items()}, has_icons=True
        ),
    }
    path = ASSETS / "config" / "tuning_loot.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(catalogue, indent=2) + "\n")
