-- The endings of the names the register already holds, written once: from then on the
-- register's triggers keep them (a new register has none to write).
INSERT IGNORE INTO SIS_PRODUTO_NOME_FIM (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(RIGHT(A.NOME_PRODUTO, S.seq) COLLATE utf8mb4_unicode_ci)), A.CODPROD, A.NOME_PRODUTO
  FROM SIS_PRODUTO A STRAIGHT_JOIN seq_1_to_6 S ON S.seq <= CHAR_LENGTH(A.NOME_PRODUTO);
