// Putting equipment on and taking it off, with the stats, weapon picture and attack kept in step. The
// caller refreshes the item tags.
#pragma once

#include "world/party.h"

namespace mirabolt {

// Takes the item from the inventory, unless it is the hero's default weapon. Whatever was worn there must
// have been taken off first.
void equip_item(int item, int slot, int equipment_slot);

// What a hero holds after the weapon is taken off.
enum class AfterUnequip { Nothing, DefaultWeapon };

// The item goes to the inventory, unless it is the hero's default weapon.
void unequip_item(int slot, int equipment_slot, AfterUnequip after = AfterUnequip::DefaultWeapon);

// Takes off what is worn there, then puts the item on.
void change_equipment(int item, int slot, int equipment_slot);

// A hero who held the old default weapon now holds the new one.
void set_default_weapon(int slot, int item);

// Only the weapon's picture and attack: no stats change.
void wield(PartySlot& hero, const ItemDef& weapon);

// The hero's own element bits together with those of everything worn.
ElementBits hero_equip_elements(int slot);

}  // namespace mirabolt
