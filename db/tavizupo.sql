-- The progress of a new player. The build turns this into db/tavizupo.sqlite.

-- One row per stage. The ids are literals, like those in the game's UPDATE statements: a computed
-- one could differ in its last bit and never be found.
CREATE TABLE level (
    id_lev REAL PRIMARY KEY, id_niv INTEGER NOT NULL, won INTEGER DEFAULT 0, access INTEGER DEFAULT 0
);
INSERT INTO level (id_lev, id_niv) VALUES
    (1.01, 1), (1.02, 1), (1.03, 1), (1.04, 1), (1.05, 1), (1.06, 1), (1.07, 1), (1.08, 1), (1.09, 1),
    (2.01, 2), (2.02, 2), (2.03, 2), (2.04, 2), (2.05, 2), (2.06, 2), (2.07, 2), (2.08, 2), (2.09, 2),
    (3.01, 3), (3.02, 3), (3.03, 3), (3.04, 3), (3.05, 3), (3.06, 3), (3.07, 3), (3.08, 3), (3.09, 3),
    (4.01, 4), (4.02, 4), (4.03, 4), (4.04, 4), (4.05, 4), (4.06, 4), (4.07, 4), (4.08, 4), (4.09, 4),
    (5.01, 5), (5.02, 5), (5.03, 5), (5.04, 5), (5.05, 5), (5.06, 5), (5.07, 5), (5.08, 5), (5.09, 5),
    (6.01, 6), (6.02, 6), (6.03, 6), (6.04, 6), (6.05, 6), (6.06, 6), (6.07, 6), (6.08, 6), (6.09, 6);
UPDATE level SET access = 1 WHERE id_lev IN (1.01, 2.01, 3.01, 4.01, 5.01, 6.01);

-- One row per tile of world select.
CREATE TABLE niveaux (id_niv INTEGER PRIMARY KEY, won INTEGER DEFAULT 0, access INTEGER DEFAULT 0);
INSERT INTO niveaux (id_niv) VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9);
UPDATE niveaux SET access = 1 WHERE id_niv = 1;
