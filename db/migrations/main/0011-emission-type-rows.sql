-- The emission types of an NF-e that the search's list lacked: a document issued in one of
-- these contingencies shows its type's text as the others do.
INSERT INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG)
WITH n (tpEmis, TIPODE_EMISSAONFe, SIT_REG) AS (VALUES
 (2, '2-CONTINGÊNCIA FS-IA', 'E'),
 (3, '3-CONTINGÊNCIA SCAN', 'E'),
 (4, '4-CONTINGÊNCIA EPEC', 'E'),
 (5, '5-CONTINGÊNCIA FS-DA', 'E'),
 (7, '7-CONTINGÊNCIA SVC-RS', 'E'))
SELECT * FROM n WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_nfe_tpemis t WHERE t.tpEmis = n.tpEmis);
